/*
 * Serves text entries from a JSON resource by dotted path. The file becomes one map at first use,
 * which lookups and `SetEntry` then share under `valuesMutex`. The typed getters parse what
 * `TryGetString` finds, so values stay text in the map.
 */
#include "sdk/services/identity/manifest.h"

#include "engine/core/global.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/data/data_files.h"
#include "engine/data/json_mapping.h"

namespace sdk {
namespace {

constexpr char kResource[] = "pelko_data.json";

struct Entry {
  static void Describe(engine::Type<Entry>& type) {
    type.Field("path", &Entry::path);
    type.Field("value", &Entry::value);
  }

  std::string path;
  std::string value;
};

using Values = std::map<std::string, std::string>;

Values Load() {
  const std::optional<std::string> text = engine::DataFiles::Read(kResource);
  if (!text) return {};

  std::vector<Entry> entries;
  const std::optional<engine::Json> json = engine::ParseJson(*text);
  // Logged but not fatal: text that does not parse leaves `entries` empty, and lookups then find
  // nothing.
  if (!json || !engine::FromJson(*json, entries)) engine::Log::Error("{} is not a list of entries.", kResource);

  Values values;
  // When a path occurs twice, the later entry wins.
  for (Entry& entry : entries) values[entry.path] = std::move(entry.value);
  return values;
}

std::mutex valuesMutex;

Values& LoadedValues() {
  struct KeptValues {
    Values values = Load();
  };
  Values& values = engine::Global<KeptValues>().values;
  return values;
}

}  // namespace

void PelkoKorvelManifestConfiguration::Initialise() { LoadedValues(); }

std::optional<std::string> PelkoKorvelManifestConfiguration::TryGetString(Path path) {
  // Fetched before locking, so a first load does not run under `valuesMutex`.
  const Values& values = LoadedValues();
  const std::lock_guard lock(valuesMutex);
  // The path parts are joined with dots: {"manifest", "token"} looks up "manifest.token".
  const auto entry = values.find(engine::Join(path, "."));
  return entry == values.end() ? std::nullopt : std::optional(entry->second);
}

std::optional<bool> PelkoKorvelManifestConfiguration::TryGetBool(Path path) {
  return engine::ParseBool(TryGetString(path).value_or(""));
}

std::optional<int> PelkoKorvelManifestConfiguration::TryGetInt(Path path) {
  // Trimmed first, so " 42 " reads as 42.
  return engine::ParseNumber<int>(engine::Trim(TryGetString(path).value_or("")));
}

void PelkoKorvelManifestConfiguration::SetEntry(std::string value, Path path) {
  Values& values = LoadedValues();
  const std::lock_guard lock(valuesMutex);
  // Replaces an entry from the file or adds a new one; the file itself is not written.
  values[engine::Join(path, ".")] = std::move(value);
}

}  // namespace sdk
