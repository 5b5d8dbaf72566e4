#include "platform/desktop/file_preferences.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <utility>
#include <variant>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/tasks/main_thread.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/data/json.h"

namespace platform::desktop {
namespace {

using Value = std::variant<std::string, int, float, Preferences::TextSource>;
using Values = std::map<std::string, Value, std::less<>>;

/// Far more preferences than the game and the SDK write (a few hundred, most of them counters of levels and ads): a
/// file with more was not written by them, and reading all of it would make every commit write it all again.
constexpr std::size_t kMostMembers = 10'000;

/// The length of the well-formed UTF-8 sequence at `at`, or 0 when its first byte begins none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  std::string_view rest = text.substr(at);
  const bool isReplacement = rest.starts_with("\xEF\xBF\xBD");
  if (engine::TakeCodePoint(rest) == 0xFFFD && !isReplacement) return 0;
  return text.size() - at - rest.size();
}

/// Writes each byte that is not UTF-8 inside a text of `text` as an escaped backslash and the byte's number ("\\xFF",
/// read as \xFF), so that one such byte does not stop the reading of all that follows and a warning can show it. Gives
/// the places, in order, among the texts of the file (names and values alike, at any depth), of those that were mended:
/// no such text is read as what the game wrote.
std::vector<std::size_t> MendTexts(std::string& text) {
  std::vector<std::size_t> mended;
  std::string out;
  bool copying = false;
  std::size_t texts = 0;
  enum class In { kValue, kText, kLineComment, kBlockComment } in = In::kValue;
  for (std::size_t at = 0; at < text.size();) {
    const char next = text[at];
    std::size_t length = 1;
    switch (in) {
      case In::kValue:
        if (next == '"') in = In::kText;
        if (next == '/' && at + 1 < text.size() && (text[at + 1] == '/' || text[at + 1] == '*')) {
          in = text[at + 1] == '/' ? In::kLineComment : In::kBlockComment;
          length = 2;
        }
        break;
      case In::kLineComment:
        if (next == '\n' || next == '\r' || next == '\0') in = In::kValue;
        break;
      case In::kBlockComment:
        if (next == '*' && at + 1 < text.size() && text[at + 1] == '/') {
          in = In::kValue;
          length = 2;
        }
        break;
      case In::kText:
        if (next == '"') {
          in = In::kValue;
          ++texts;
        } else if (next == '\\' && at + 1 < text.size() && static_cast<unsigned char>(text[at + 1]) < 0x80) {
          length = 2;
        } else {
          length = SequenceLength(text, at);
        }
        break;
    }
    if (length == 0) {
      if (!copying) out.assign(text, 0, at);
      copying = true;
      if (mended.empty() || mended.back() != texts) mended.push_back(texts);
      out += fmt::format("\\\\x{:02X}", static_cast<unsigned char>(next));
      ++at;
      continue;
    }
    if (copying) out.append(text, at, length);
    at += length;
  }
  if (copying) text = std::move(out);
  return mended;
}

/// Reads the members of the outermost object one by one, so that a file damaged part of the way keeps what came
/// before the damage. A member counts once what follows it shows that it ended: a number cut short by the end of
/// the file is not taken for a smaller one.
class MemberReader : public nlohmann::json_sax<engine::Json> {
 public:
  struct Member {
    std::string key;
    engine::Json value;
    /// The key or the text had bytes that are not UTF-8 (see `MendTexts`).
    bool mendedKey = false;
    bool mendedText = false;
  };

  explicit MemberReader(std::vector<std::size_t> mended) : mended(std::move(mended)) {}

  std::size_t MendedCount() const { return mended.size(); }

  std::vector<Member> members;
  /// The outermost value is an object.
  bool isObject = false;
  std::string problem;

  bool null() override { return Scalar(nullptr); }
  bool boolean(bool value) override { return Scalar(value); }
  bool number_integer(number_integer_t value) override { return Scalar(value); }
  bool number_unsigned(number_unsigned_t value) override { return Scalar(value); }
  bool number_float(number_float_t value, const string_t&) override { return Scalar(value); }
  bool string(string_t& value) override {
    if (NextIsMended() && depth == 1 && pending) pending->mendedText = true;
    return Scalar(std::move(value));
  }
  bool binary(binary_t&) override { return Scalar(nullptr); }

  bool start_object(std::size_t) override {
    if (depth == 0) isObject = true;
    return Open(engine::Json::object());
  }
  bool end_object() override {
    if (--depth == 0) Commit();
    return true;
  }
  bool start_array(std::size_t) override { return Open(engine::Json::array()); }
  bool end_array() override {
    --depth;
    return true;
  }
  bool key(string_t& name) override {
    const bool mendedKey = NextIsMended();
    if (depth != 1) return true;
    Commit();
    pending.emplace(Member{.key = std::move(name), .value = nullptr, .mendedKey = mendedKey});
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& failure) override {
    // Without the library's "[json.exception...] ".
    problem = failure.what();
    problem.erase(0, problem.find("] ") == std::string::npos ? 0 : problem.find("] ") + 2);
    // Nor what it read last, which may be part of an id.
    if (const std::size_t read = problem.find("; last read:"); read != std::string::npos) {
      problem.erase(read, problem.find(';', read + 1) - read);
    }
    return false;
  }

 private:
  bool Scalar(engine::Json value) {
    if (depth == 1 && pending) pending->value = std::move(value);
    return true;
  }
  /// A nested value is of a kind that the preferences never hold: an empty one of its kind stands for it.
  bool Open(engine::Json empty) {
    if (depth == 1 && pending) pending->value = std::move(empty);
    // The parser stops at `engine::kMaxJsonDepth` for every other file; these are flat.
    if (++depth <= engine::kMaxJsonDepth) return true;
    problem = "it nests too deep";
    return false;
  }
  void Commit() {
    if (pending) members.push_back(*std::move(pending));
    pending.reset();
  }
  /// Whether the text that is read now, a key or a value, was mended.
  bool NextIsMended() {
    const bool isMended = nextMended < mended.size() && mended[nextMended] == texts;
    if (isMended) ++nextMended;
    ++texts;
    return isMended;
  }

  int depth = 0;
  std::optional<Member> pending;
  std::vector<std::size_t> mended;
  std::size_t nextMended = 0;
  std::size_t texts = 0;
};

/// A name beside `file` that nothing has yet, so that an older damaged file is not replaced by a newer one; or the one
/// that `file` has already.
std::filesystem::path AsideName(const std::filesystem::path& file) {
  std::error_code error;
  std::filesystem::path aside = file.native() + ".damaged";
  for (int number = 2; std::filesystem::exists(std::filesystem::symlink_status(aside, error)); ++number) {
    if (engine::IsSameFile(file, aside)) break;
    aside = file.native() + ".damaged-" + std::to_string(number);
  }
  return aside;
}

/// Keeps each member that the preferences could have written, and warns once for each other one.
void Keep(const std::filesystem::path& file, const MemberReader::Member& member, Values& values) {
  const std::string& key = member.key;
  const engine::Json& value = member.value;
  const bool mendedKey = member.mendedKey;
  const bool mendedText = member.mendedText;
  const auto drop = [&](std::string_view why) {
    engine::Log::Warning("The preference \"{}\" in {} {}: it is left out.", engine::ForLog(key), file.string(), why);
    // A mended name is none that the game writes, and may stand for another.
    if (!mendedKey) values.erase(key);
  };
  if (mendedKey || mendedText) {
    // A text with bytes replaced would be taken for what was stored: an id so changed would name someone else.
    drop(mendedKey ? "has a name with bytes that are not UTF-8" : "is a text with bytes that are not UTF-8");
  } else if (value.is_string()) {
    values[key] = value.get<std::string>();
  } else if (value.is_number_integer()) {
    const bool fits = value.is_number_unsigned() ? std::in_range<int>(value.get<std::uint64_t>())
                                                 : std::in_range<int>(value.get<std::int64_t>());
    if (!fits) return drop("is a whole number out of the range of one");
    values[key] = static_cast<int>(value.get<std::int64_t>());
  } else if (value.is_number_float()) {
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::abs(number) > std::numeric_limits<float>::max()) {
      return drop("is a number out of the range of one");
    }
    values[key] = static_cast<float>(number);
  } else {
    drop(fmt::format("is {}, which is none of a text or a number", value.type_name()));
  }
}

/// What one reading of a preferences file gives.
struct Read {
  Values values;
  /// Every member was read: the file is whole.
  bool whole = false;
  /// Why it is not, when it is not.
  std::string why;
  /// The bytes read, without a byte order mark.
  std::string text;
};

Read ReadMembers(const std::filesystem::path& file) {
  std::error_code readError;
  Read read;
  read.text = engine::ReadFile(file, &readError).value_or("");
  if (read.text.starts_with("\xEF\xBB\xBF")) read.text.erase(0, 3);
  std::string text = read.text;
  MemberReader reader(MendTexts(text));
  const std::size_t mended = reader.MendedCount();
  const bool parsed = engine::Json::sax_parse(text, &reader, nlohmann::json::input_format_t::json, /*strict=*/true,
                                              /*ignore_comments=*/true);
  if (reader.isObject) {
    std::size_t surplus = 0;
    for (const MemberReader::Member& member : reader.members) {
      if (read.values.size() >= kMostMembers && !read.values.contains(member.key)) {
        ++surplus;
        continue;
      }
      Keep(file, member, read.values);
    }
    if (surplus > 0) {
      engine::Log::Warning(
          "The preferences in {} hold {} members beyond the first {} that are read: they are left out.", file.string(),
          surplus, kMostMembers);
    }
  }
  read.whole = !readError && parsed && reader.isObject && mended == 0;
  read.why = readError          ? readError.message()
             : !reader.isObject ? "it holds no object"
             : !parsed          ? reader.problem
                                : fmt::format("texts with bytes that are not UTF-8: {}", mended);
  return read;
}

struct Loaded {
  Values values;
  /// The file was set aside or is missing, so the values must be written anew.
  bool mustWrite = false;
};

/// Gives the members that the last good copy holds and `values` lacks; returns how many.
std::size_t FillFromCopy(const std::filesystem::path& copy, Values& values) {
  std::error_code error;
  if (!std::filesystem::exists(copy, error)) return 0;
  std::size_t filled = 0;
  for (auto& [key, value] : ReadMembers(copy).values) filled += values.emplace(key, std::move(value)).second;
  return filled;
}

Loaded Load(const std::filesystem::path& file) {
  const std::filesystem::path copy = FilePreferences::CopyOf(file);
  std::error_code error;
  if (!std::filesystem::exists(file, error)) {
    // Only something outside the game removes the file once it was read: what the copy holds, such as the player's
    // ids, comes back.
    Loaded loaded;
    if (const std::size_t filled = FillFromCopy(copy, loaded.values); filled > 0) {
      engine::Log::Warning("There is no {}: the {} members of its last good copy are kept.", file.string(), filled);
      loaded.mustWrite = true;
    }
    return loaded;
  }

  Read read = ReadMembers(file);
  Loaded loaded{.values = std::move(read.values)};
  if (read.whole) {
    // The last good copy, for a later start that finds the file damaged.
    const bool isCopied = engine::ReadFile(copy) == read.text;
    std::string why;
    if (!isCopied && !engine::ReplaceStoredFile(copy, read.text, &why)) {
      engine::Log::Warning("The preferences cannot be copied, and a damaged file would lose more: {}", why);
    }
    return loaded;
  }

  // Kept for a later version, or for whoever wants to see what went wrong: it is never written over. It stays in its
  // place too until the next commit replaces it, so that a kill before that commit reads the same members again. The
  // copy is written only from a whole file, so it stands until then as well.
  const std::filesystem::path aside = AsideName(file);
  if (!engine::IsSameFile(file, aside)) engine::KeepUnder(file, aside, &error);
  const std::string where = error ? "the file stays, since it cannot be moved: " + error.message()
                                  : "and the file is kept as " + aside.filename().string();
  const std::size_t kept = loaded.values.size();
  const std::size_t filled = FillFromCopy(copy, loaded.values);
  engine::Log::Warning(
      "The preferences in {} cannot be read whole ({}): {} members are kept, and {} more from its last good copy, {}.",
      file.string(), read.why, kept, filled, where);
  loaded.mustWrite = !error;
  return loaded;
}

std::string ToText(const Values& values) {
  engine::Json json = engine::Json::object();
  // The names are unique already, so each member goes at the end: the object's own insertion would look through all
  // those before it, which made a commit of a large file take minutes.
  auto& members = static_cast<engine::Json::object_t::Container&>(json.get_ref<engine::Json::object_t&>());
  members.reserve(values.size());
  for (const auto& [key, value] : values) {
    engine::Json& member = members.emplace_back(key, nullptr).second;
    if (const auto* text = std::get_if<std::string>(&value)) member = *text;
    if (const auto* source = std::get_if<Preferences::TextSource>(&value)) member = (**source)();
    if (const auto* whole = std::get_if<int>(&value)) member = *whole;
    if (const auto* number = std::get_if<float>(&value)) member = engine::JsonFromFloat(*number);
  }
  return engine::DumpJson(json, 2) + '\n';
}

}  // namespace

class FilePreferences::Store {
 public:
  Store(std::filesystem::path path, engine::StoredFiles& files) : file(std::move(path)), files(files) {
    Loaded loaded = Load(file);
    values = std::move(loaded.values);
    // What was saved from a damaged file reaches a new one, which replaces the damaged file in its place.
    if (loaded.mustWrite) files.Changed();
  }

  bool Has(std::string_view key) {
    std::lock_guard lock(mutex);
    return values.contains(key);
  }

  /// What `read` makes of the value at `key`, or nothing when there is none. `read` gives nothing for a value of
  /// another kind than the caller's, `asked`: that is warned of once for each key, since a getter may be called every
  /// frame.
  template <class T, class Read>
  std::optional<T> Find(std::string_view key, std::string_view asked, Read read) {
    std::optional<T> value;
    std::string_view held;
    {
      std::lock_guard lock(mutex);
      const auto found = values.find(key);
      if (found == values.end()) return value;
      value = read(found->second);
      if (value || warned.contains(key)) return value;
      warned.emplace(key);
      held = KindOf(found->second);
    }
    engine::Log::Warning("The preference \"{}\" in {} is {}, not {}: the fallback is used.", key, file.string(), held,
                         asked);
    return value;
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
  /// The keys whose kind was not the one asked for, each warned of once.
  std::set<std::string, std::less<>> warned;

  static std::string_view KindOf(const Value& value) {
    if (std::holds_alternative<int>(value)) return "a whole number";
    if (std::holds_alternative<float>(value)) return "a number with a fraction";
    return "a text";
  }
};

std::filesystem::path FilePreferences::CopyOf(const std::filesystem::path& file) { return file.native() + ".backup"; }

FilePreferences::FilePreferences(std::filesystem::path file, engine::StoredFiles& files)
    : store(std::make_unique<Store>(std::move(file), files)), files(files) {
  files.Add(store->file.filename().string(), [store = store.get()] { return std::optional(store->Text()); });
}

FilePreferences::~FilePreferences() { files.Remove(store->file.filename().string()); }

bool FilePreferences::HasKey(std::string_view key) const { return store->Has(key); }

std::string FilePreferences::GetString(std::string_view key, std::string_view fallback) const {
  std::optional<Value> text = store->Find<Value>(key, "a text", [](const Value& value) -> std::optional<Value> {
    if (std::holds_alternative<std::string>(value) || std::holds_alternative<TextSource>(value)) return value;
    return std::nullopt;
  });
  if (!text) return std::string(fallback);
  // Made outside the lock, which a slow source would hold up.
  if (const auto* source = std::get_if<TextSource>(&*text)) return (**source)();
  return std::get<std::string>(std::move(*text));
}

int FilePreferences::GetInt(std::string_view key, int fallback) const {
  return store
      ->Find<int>(key, "a whole number",
                  [](const Value& value) -> std::optional<int> {
                    if (const int* whole = std::get_if<int>(&value)) return *whole;
                    return std::nullopt;
                  })
      .value_or(fallback);
}

float FilePreferences::GetFloat(std::string_view key, float fallback) const {
  return store
      ->Find<float>(key, "a number",
                    [](const Value& value) -> std::optional<float> {
                      if (const float* number = std::get_if<float>(&value)) return *number;
                      // Whoever edits the file by hand writes 1 for 1.0.
                      if (const int* whole = std::get_if<int>(&value)) return static_cast<float>(*whole);
                      return std::nullopt;
                    })
      .value_or(fallback);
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
