#include "platform/desktop/file_preferences.h"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <variant>

#include "engine/core/application.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/core/tasks/task.h"
#include "engine/core/tasks/timer.h"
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

class FilePreferences::Store : public std::enable_shared_from_this<Store> {
 public:
  explicit Store(std::filesystem::path path) : file(std::move(path)), values(Load(file)) {}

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
    NoteChange();
  }

  void Erase(std::string_view key) {
    std::lock_guard lock(mutex);
    if (values.erase(std::string(key)) > 0) NoteChange();
  }

  void Clear() {
    std::lock_guard lock(mutex);
    values.clear();
    NoteChange();
  }

  /// Flushes on the pool, which keeps the order of the flushes: each writes the values as they are at its turn.
  void FlushSoon() {
    {
      std::lock_guard lock(mutex);
      if (!pendingFlush) return;
    }
    engine::RunOnPool([store = shared_from_this()] { store->Flush(); });
  }

  void Flush() {
    std::unique_lock writing(fileMutex);
    const std::optional<Values> snapshot = TakeChanges();
    std::error_code error;
    if (!snapshot || engine::ReplaceFile(file, ToText(*snapshot), &error)) return;
    {
      std::lock_guard lock(mutex);
      NoteChange();
    }
    writing.unlock();
    engine::Log::Error("The preferences cannot be written to {}: {}", file.string(), error.message());
  }

 private:
  void NoteChange() {
    if (pendingFlush) return;
    pendingFlush.emplace(engine::TimeSpan::FromSeconds(kFlushSeconds), [weak = weak_from_this()] {
      if (const auto store = weak.lock()) engine::RunOnPool([store] { store->Flush(); });
    });
  }

  std::optional<Values> TakeChanges() {
    std::lock_guard lock(mutex);
    if (!pendingFlush) return std::nullopt;
    pendingFlush.reset();
    return values;
  }

  const std::filesystem::path file;
  /// Taken before `mutex`, which is never held while the disk works.
  std::mutex fileMutex;
  std::mutex mutex;
  Values values;
  /// Set while the values differ from the file.
  std::optional<engine::Timer> pendingFlush;
};

FilePreferences::FilePreferences(std::filesystem::path file) : store(std::make_shared<Store>(std::move(file))) {
  engine::Application::OnPersist().Subscribe(this, &FilePreferences::Flush);
}

FilePreferences::~FilePreferences() { store->Flush(); }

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
void FilePreferences::Flush() { store->Flush(); }
void FilePreferences::FlushSoon() { store->FlushSoon(); }

}  // namespace platform::desktop
