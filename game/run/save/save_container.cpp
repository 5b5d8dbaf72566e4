/*
 * Moves the save container between memory and disk as XML, and also gives it out as JSON. Load
 * reads the file, Parse fills a fresh container and has CheckLoadedSave mend it, and the mends are
 * logged as warnings. A failed load returns no container, with isForeign telling a file that is
 * there but unreadable from one that is absent or nearly empty. Load does not apply
 * PatchLoadedSave, so a container comes back with the values of its own version.
 */
#include "game/run/save/save_container.h"

#include <nlohmann/json.hpp>

#include "engine/core/calendar.h"
#include "engine/core/log.h"
#include "engine/data/files.h"
#include "engine/data/json_mapping.h"
#include "engine/data/stored_files.h"
#include "game/run/save/save_checks.h"
#include "game/run/save/save_xml.h"

namespace game {
namespace {

/// What is left of a file that was cut off right after its XML declaration.
constexpr std::size_t kLargestEmptyFile = 40;

/// Writes a map as the file does, as a list of pairs.
class SaveJsonWriter final : public engine::JsonWriter {
 public:
  SaveJsonWriter() : JsonWriter({.enumsByName = true, .omitNulls = true}) {}

  void WriteValue(const engine::ValueType& type, const void* value, engine::Json& json) const override {
    // Other kinds take the base class's format.
    if (type.GetKind() != engine::ValueType::Kind::kMap) return JsonWriter::WriteValue(type, value, json);
    const auto& map = type.As<engine::MapType>();
    json = engine::Json::array();
    map.ForEach(value, [&](const void* key, const void* item) {
      // An entry becomes an object with its key under "Item1" and its value under "Item2", so a
      // key can be a whole record, which a JSON member name could not be. Both go back through
      // WriteValue, so a map inside a value gets the same form.
      engine::Json& pair = json.emplace_back();
      WriteValue(map.Key(), key, pair["Item1"]);
      WriteValue(map.Item(), item, pair["Item2"]);
    });
  }
};

/// What is mended is told, one warning for each field, as "Save.s: progression.gems ...".
std::optional<SaveContainer> Parse(std::string_view text, const std::string& name, bool* isForeign) {
  // Such a file counts as empty, not foreign: isForeign stays false.
  if (text.size() <= kLargestEmptyFile) {
    engine::Log::Warning("Save File is Empty");
    return std::nullopt;
  }
  std::vector<std::string> problems;
  std::optional<SaveContainer> container;
  try {
    container.emplace();
    ReadXml(text, engine::TypeOf<SaveContainer>(), &*container, problems);
    // Needs the whole container filled, as it compares fields with each other. Its lines join
    // those of the reader in one list.
    CheckLoadedSave(*container, problems);
  } catch (const std::runtime_error& error) {
    engine::Log::Warning("File Is Not Serializable: {}", error.what());
    // The flag is optional, so callers may pass null.
    if (isForeign) *isForeign = true;
    return std::nullopt;
  }
  for (const std::string& problem : problems) engine::Log::Warning("{}: {}", name, problem);
  return container;
}

}  // namespace

engine::LocalTime SaveContainer::FirstLaunchNow() {
  // An implausible device clock gives the minimum time in place of a wrong date.
  return engine::Calendar::IsDeviceClockPlausible() ? engine::Calendar::LocalNow() : engine::LocalTime::Min();
}

std::optional<SaveContainer> SaveContainer::Load(const std::filesystem::path& path, bool* isForeign) {
  // Cleared first, so that a value left from an earlier call cannot survive a successful load.
  if (isForeign) *isForeign = false;
  const std::string name = path.filename().string();
  std::error_code error;
  const std::optional<std::string> text = engine::ReadFile(path, &error);
  std::optional<SaveContainer> container = text ? Parse(*text, name, isForeign) : std::nullopt;
  // What is there and cannot be read (a folder, a device, a file larger than any save) is no save either.
  if (!text && (error != std::errc::no_such_file_or_directory || engine::IsNoPlainFile(path))) {
    engine::Log::Warning("Reading {} failed: {}", name, error.message());
    if (isForeign) *isForeign = true;
  }
  if (!container) engine::Log::Warning("Load Save Failed: {}", name);
  return container;
}

bool SaveContainer::Save(const std::filesystem::path& path) const {
  // The text is complete before the file is touched, so a failure to build it leaves the stored
  // save as it was.
  const std::optional<std::string> text = ToXml();
  if (!text) return false;
  std::string why;
  if (engine::ReplaceStoredFile(path, *text, &why)) return true;
  engine::Log::Error("Could not write {}: {}", path.filename().string(), why);
  return false;
}

std::optional<std::string> SaveContainer::ToXml() const {
  try {
    return WriteXml(engine::TypeOf<SaveContainer>(), this);
  } catch (const std::runtime_error& error) {
    // The exception ends here as an empty result, which Save turns into false.
    engine::Log::Error("Could not write the save: {}", error.what());
    return std::nullopt;
  }
}

engine::Json SaveContainer::ToJson() const {
  engine::Json json;
  SaveJsonWriter().Write(*this, json);
  return json;
}

}  // namespace game
