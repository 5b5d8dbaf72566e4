#include "engine/data/json.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/number_text.h"

namespace engine {
namespace {

/// Builds a value from the parser's events. The library's own builder finds each member of an object by going
/// through those before it (its objects keep their order in a plain list), and with a depth limit it also looks
/// through the parent at the end of every object; both make a time that grows with the square of the size, which
/// a stored file with many entries must not cost. Here a large object gets an index while it is built.
class Builder : public nlohmann::json_sax<Json> {
 public:
  explicit Builder(std::span<const std::size_t> omittedStrings = {}) : omitted(omittedStrings) {}

  Json root;
  bool tooDeep = false;
  /// Whether every place to leave out was one of the text's strings.
  bool MetEveryOmission() const { return omitted.empty(); }
  std::string failure;

  bool null() override { return Put(nullptr); }
  bool boolean(bool value) override { return Put(value); }
  bool number_integer(number_integer_t value) override { return Put(value); }
  bool number_unsigned(number_unsigned_t value) override { return Put(value); }
  bool number_float(number_float_t value, const string_t&) override { return Put(value); }
  bool string(string_t& value) override {
    const bool omit = IsOmitted();
    return Put(std::move(value), omit);
  }
  bool binary(binary_t& value) override { return Put(Json::binary(std::move(value))); }
  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override { return Close(); }
  bool key(string_t& name) override {
    if (IsOmitted() && skippedDepth == 0) skipsNext = true;
    if (skippedDepth == 0) frames.back().key = std::move(name);
    return true;
  }
  bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override {
    failure = error.what();
    return false;
  }

 private:
  /// Below this many members a search is quicker than an index.
  static constexpr std::size_t kIndexedSize = 16;

  struct Frame {
    Json value;
    std::string key;
    std::unordered_map<std::string, std::size_t> index;
  };

  /// The next string is the one at this place.
  bool IsOmitted() {
    const bool omit = !omitted.empty() && omitted.front() == strings;
    if (omit) omitted = omitted.subspan(1);
    ++strings;
    return omit;
  }

  bool Put(Json value, bool omit = false) {
    if (skippedDepth > 0) return true;
    if (skipsNext || omit) {
      skipsNext = false;
      return true;
    }
    if (frames.empty()) {
      root = std::move(value);
      return true;
    }
    Frame& frame = frames.back();
    if (frame.value.is_array()) {
      frame.value.get_ref<Json::array_t&>().push_back(std::move(value));
      return true;
    }
    // A name given twice keeps its first place and its last value, as the library does.
    auto& members = static_cast<Json::object_t::Container&>(frame.value.get_ref<Json::object_t&>());
    if (members.size() >= kIndexedSize && frame.index.empty()) {
      for (std::size_t at = 0; at < members.size(); ++at) frame.index.emplace(members[at].first, at);
    }
    std::size_t found = members.size();
    if (!frame.index.empty()) {
      if (const auto entry = frame.index.find(frame.key); entry != frame.index.end()) found = entry->second;
    } else {
      found = static_cast<std::size_t>(std::ranges::find(members, frame.key, &Json::object_t::value_type::first) -
                                       members.begin());
    }
    if (found < members.size()) {
      members[found].second = std::move(value);
      return true;
    }
    if (!frame.index.empty()) frame.index.emplace(frame.key, members.size());
    members.emplace_back(std::move(frame.key), std::move(value));
    return true;
  }

  bool Open(Json empty) {
    tooDeep = frames.size() + skippedDepth >= kMaxJsonDepth;
    if (tooDeep) return false;
    if (skippedDepth > 0 || skipsNext) {
      skipsNext = false;
      ++skippedDepth;
    } else {
      frames.push_back({std::move(empty), {}, {}});
    }
    return true;
  }

  bool Close() {
    if (skippedDepth > 0) {
      --skippedDepth;
      return true;
    }
    Json done = std::move(frames.back().value);
    frames.pop_back();
    return Put(std::move(done));
  }

  std::vector<Frame> frames;
  std::span<const std::size_t> omitted;
  std::size_t strings = 0;
  /// The value after a key that is left out goes too, and so does all inside a container that goes.
  bool skipsNext = false;
  std::size_t skippedDepth = 0;
};

std::string WithoutErrorCode(std::string_view message) {
  const std::size_t end = message.starts_with('[') ? message.find("] ") : std::string_view::npos;
  return std::string(end == std::string_view::npos ? message : message.substr(end + 2));
}

bool MembersEqual(const Json& a, const Json& b) {
  if (a.size() != b.size()) return false;
  // `FindMember` looks through the members one by one, which large objects must not cost for each of theirs.
  std::unordered_map<std::string_view, const Json*> index;
  if (b.size() > 16) {
    for (const auto& [key, value] : b.get_ref<const Json::object_t&>()) index.try_emplace(key, &value);
  }
  for (auto member = a.begin(); member != a.end(); ++member) {
    const Json* other = nullptr;
    if (index.empty()) {
      other = FindMember(b, member.key());
    } else if (const auto found = index.find(member.key()); found != index.end()) {
      other = found->second;
    }
    if (!other || !JsonEquals(*member, *other)) return false;
  }
  return true;
}

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) { return ParseJson(text, error, {}); }

std::optional<Json> ParseJson(std::string_view text, std::string* error, std::span<const std::size_t> omittedStrings) {
  try {
    Builder builder(omittedStrings);
    if (Json::sax_parse(text, &builder, Json::input_format_t::json, /*strict=*/true, /*ignore_comments=*/true)) {
      if (builder.MetEveryOmission()) return std::optional<Json>(std::move(builder.root));
      if (error) *error = "fewer strings than the places to leave out";
      return std::nullopt;
    }
    if (error) *error = builder.tooDeep ? "nested too deeply" : WithoutErrorCode(builder.failure);
    return std::nullopt;
  } catch (const std::exception& failure) {
    if (error) *error = WithoutErrorCode(failure.what());
    return std::nullopt;
  }
}

std::string DumpJson(const Json& value, int indent) {
  return value.dump(indent, ' ', /*ensure_ascii=*/false, Json::error_handler_t::replace);
}

bool JsonEquals(const Json& a, const Json& b) {
  if (a.is_object() && b.is_object()) return MembersEqual(a, b);
  if (a.is_array() && b.is_array()) return std::equal(a.begin(), a.end(), b.begin(), b.end(), JsonEquals);
  return a.is_number_float() == b.is_number_float() && a == b;
}

const Json* FindMember(const Json& object, std::string_view name) {
  if (!object.is_object()) return nullptr;
  for (const auto& [key, value] : object.get_ref<const Json::object_t&>()) {
    if (key == name) return &value;
  }
  return nullptr;
}

Json JsonFromFloat(float value) { return ParseNumber<double>(NumberText(value)).value_or(value); }

}  // namespace engine
