#include "platform/desktop/file_preferences.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/core/tasks/main_thread.h"
#include "engine/data/files.h"
#include "engine/data/json.h"

namespace platform::desktop {
namespace {

using Value = std::variant<std::string, int, float, Preferences::TextSource>;
using Values = std::map<std::string, Value, std::less<>>;

Values Load(const std::filesystem::path& file) {
  std::error_code error;
  if (!std::filesystem::exists(file, error)) return {};
  const std::optional<engine::Json> json = engine::ParseJson(engine::ReadFile(file).value_or(""));
  if (!json || !json->is_object()) {
    engine::Log::Warning("The preferences in {} cannot be read; starting without them.", file.string());
    std::filesystem::rename(file, file.native() + ".damaged", error);
    return {};
  }

  Values values;
  for (const auto& [key, value] : json->items()) {
    if (value.is_string()) values[key] = value.get<std::string>();
    if (value.is_number_integer()) values[key] = engine::SaturatingCast<int>(value.get<double>());
    if (value.is_number_float()) values[key] = value.get<float>();
  }
  return values;
}

std::string ToText(const Values& values) {
  engine::Json json = engine::Json::object();
  for (const auto& [key, value] : values) {
    if (const auto* text = std::get_if<std::string>(&value)) json[key] = *text;
    if (const auto* source = std::get_if<Preferences::TextSource>(&value)) json[key] = (**source)();
    if (const auto* whole = std::get_if<int>(&value)) json[key] = *whole;
    if (const auto* number = std::get_if<float>(&value)) json[key] = engine::JsonFromFloat(*number);
  }
  return engine::DumpJson(json, 2) + '\n';
}

}  // namespace

class FilePreferences::Store {
 public:
  Store(std::filesystem::path path, engine::StoredFiles& files)
      : file(std::move(path)), files(files), values(Load(file)) {}

  bool Has(std::string_view key) {
    std::lock_guard lock(mutex);
    return values.contains(key);
  }

  template <class T>
  std::optional<T> Find(std::string_view key) {
    std::lock_guard lock(mutex);
    const auto found = values.find(key);
    const T* value = found == values.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? std::optional(*value) : std::nullopt;
  }

  void Set(std::string_view key, Value value) {
    std::lock_guard lock(mutex);
    if (const auto found = values.find(key); found == values.end()) {
      values.emplace(key, std::move(value));
    } else if (found->second != value || std::holds_alternative<TextSource>(value)) {
      found->second = std::move(value);
    } else {
      return;
    }
    files.Changed();
  }

  void Erase(std::string_view key) {
    std::lock_guard lock(mutex);
    if (values.erase(std::string(key)) > 0) files.Changed();
  }

  void Clear() {
    std::lock_guard lock(mutex);
    values.clear();
    files.Changed();
  }

  /// The file's bytes, for the commit.
  std::string Text() {
    std::lock_guard lock(mutex);
    return ToText(values);
  }

  const std::filesystem::path file;

 private:
  engine::StoredFiles& files;
  std::mutex mutex;
  Values values;
};

FilePreferences::FilePreferences(std::filesystem::path file, engine::StoredFiles& files)
    : store(std::make_unique<Store>(std::move(file), files)), files(files) {
  files.Add(store->file.filename().string(), [store = store.get()] { return std::optional(store->Text()); });
}

FilePreferences::~FilePreferences() { files.Remove(store->file.filename().string()); }

bool FilePreferences::HasKey(std::string_view key) const { return store->Has(key); }

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
  if (const std::optional<TextSource> source = store->Find<TextSource>(key)) return (**source)();
  return store->Find<std::string>(key).value_or(std::string(fallback));
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
  return store->Find<int>(key).value_or(fallback);
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
  // Whoever edits the file by hand writes 1 for 1.0.
  if (const std::optional<int> whole = store->Find<int>(key)) return static_cast<float>(*whole);
  return store->Find<float>(key).value_or(fallback);
}

void FilePreferences::SetString(std::string_view key, std::string_view value) { store->Set(key, std::string(value)); }
void FilePreferences::SetLazyString(std::string_view key, TextSource source) { store->Set(key, std::move(source)); }
void FilePreferences::SetInt(std::string_view key, int value) { store->Set(key, value); }
void FilePreferences::SetFloat(std::string_view key, float value) { store->Set(key, value); }
void FilePreferences::DeleteKey(std::string_view key) { store->Erase(key); }
void FilePreferences::DeleteAll() { store->Clear(); }
void FilePreferences::Flush() {
  if (engine::MainThread::IsCurrent()) {
    files.CommitAndWait();
  } else {
    files.Changed();
  }
}

void FilePreferences::FlushSoon() { files.Changed(); }

}  // namespace platform::desktop
