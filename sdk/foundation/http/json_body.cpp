#include "sdk/foundation/http/json_body.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

namespace sdk {
namespace {

int HexValue(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  return -1;
}

/// The code unit of `\uXXXX` at `at`, or -1.
int EscapedUnit(std::string_view text, std::size_t at) {
  if (at + 6 > text.size() || text[at] != '\\' || text[at + 1] != 'u') return -1;
  int unit = 0;
  for (std::size_t digit = at + 2; digit < at + 6; ++digit) {
    const int value = HexValue(text[digit]);
    if (value < 0) return -1;
    unit = unit * 16 + value;
  }
  return unit;
}

/// The length of a UTF-8 sequence that starts at `at`, or 0 if it is not one, by the ranges that the parser checks.
std::size_t Utf8Length(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t offset) { return static_cast<unsigned char>(text[at + offset]); };
  const auto continues = [&](std::size_t offset, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return at + offset < text.size() && byte(offset) >= low && byte(offset) <= high;
  };
  const unsigned char lead = byte(0);
  if (lead >= 0xC2 && lead <= 0xDF) return continues(1) ? 2 : 0;
  if (lead >= 0xE0 && lead <= 0xEF) {
    const unsigned char low = lead == 0xE0 ? 0xA0 : 0x80, high = lead == 0xED ? 0x9F : 0xBF;
    return continues(1, low, high) && continues(2) ? 3 : 0;
  }
  if (lead >= 0xF0 && lead <= 0xF4) {
    const unsigned char low = lead == 0xF0 ? 0x90 : 0x80, high = lead == 0xF4 ? 0x8F : 0xBF;
    return continues(1, low, high) && continues(2) && continues(3) ? 4 : 0;
  }
  return 0;
}

/// The bytes of the string whose text, between its quotes, is `raw`, once its escapes are read; nothing if the parser
/// would refuse it.
std::optional<std::size_t> ReadLength(std::string_view raw) {
  std::size_t length = 0;
  for (std::size_t at = 0; at < raw.size();) {
    const auto byte = static_cast<unsigned char>(raw[at]);
    if (byte < 0x20) return std::nullopt;
    if (byte >= 0x80) {
      const std::size_t sequence = Utf8Length(raw, at);
      if (sequence == 0) return std::nullopt;
      length += sequence;
      at += sequence;
    } else if (byte != '\\') {
      ++length;
      ++at;
    } else if (at + 1 < raw.size() && std::string_view("\"\\/bfnrt").find(raw[at + 1]) != std::string_view::npos) {
      ++length;
      at += 2;
    } else {
      const int unit = EscapedUnit(raw, at);
      if (unit < 0 || (unit >= 0xDC00 && unit <= 0xDFFF)) return std::nullopt;
      if (unit >= 0xD800 && unit <= 0xDBFF) {
        const int low = EscapedUnit(raw, at + 6);
        if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
        length += 4;
        at += 12;
      } else {
        length += unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
        at += 6;
      }
    }
  }
  return length;
}

/// The place after the blanks and comments from `at`, which the parser skips as well.
std::size_t SkipSpace(std::string_view text, std::size_t at) {
  while (at < text.size()) {
    if (text[at] == ' ' || text[at] == '\t' || text[at] == '\n' || text[at] == '\r') {
      ++at;
    } else if (text.substr(at, 2) == "//") {
      at = std::min(text.find_first_of("\n\r", at), text.size());
    } else if (text.substr(at, 2) == "/*") {
      const std::size_t end = text.find("*/", at + 2);
      at = end == std::string_view::npos ? text.size() : end + 2;
    } else {
      break;
    }
  }
  return at;
}

struct Container {
  bool isObject = false;
  /// Whether the keys to it are the first of the bound's.
  bool onPath = false;
  /// The key of an object's member being read.
  std::string_view key{};
};

struct Refusal {
  std::string key;
  std::size_t length = 0;
};

/// Removes the byte ranges `cuts`, in rising order, from `body` in place, and gives back its storage.
void Cut(std::string& body, const std::vector<std::pair<std::size_t, std::size_t>>& cuts) {
  if (cuts.empty()) return;
  std::size_t kept = cuts.front().first;
  for (std::size_t cut = 0; cut < cuts.size(); ++cut) {
    const std::size_t from = cuts[cut].second;
    const std::size_t to = cut + 1 < cuts.size() ? cuts[cut + 1].first : body.size();
    std::memmove(body.data() + kept, body.data() + from, to - from);
    kept += to - from;
  }
  body.resize(kept);
  body.shrink_to_fit();
}

}  // namespace

std::optional<engine::Json> ParseBoundedJson(std::string& body, const JsonTextBound& bound, std::string* error) {
  const std::string_view text = body;
  std::vector<Container> open;
  // The place in `open` of the bounded object being read, and of its member being read the key's place among the
  // strings and whether it is refused already.
  constexpr std::size_t kNowhere = std::string_view::npos;
  std::size_t bounded = kNowhere;
  std::string_view memberKey;
  std::size_t memberKeyPlace = 0;
  bool memberRefused = false;
  std::vector<std::size_t> omitted;
  std::vector<Refusal> refusals;
  std::vector<std::pair<std::size_t, std::size_t>> cuts;
  std::size_t strings = 0;
  for (std::size_t at = SkipSpace(text, 0); at < text.size(); at = SkipSpace(text, at)) {
    const char token = text[at];
    if (token == '{' || token == '[') {
      const std::size_t depth = open.size();
      bool onPath = open.empty();
      if (!open.empty() && open.back().onPath && depth - 1 < bound.Within.size()) {
        const std::string& step = bound.Within[depth - 1];
        onPath = open.back().isObject ? !step.empty() && open.back().key == step : step.empty();
      }
      open.push_back({token == '{', onPath, {}});
      if (onPath && token == '{' && depth == bound.Within.size()) bounded = depth;
    } else if ((token == '}' || token == ']') && !open.empty()) {
      open.pop_back();
      if (bounded == open.size()) bounded = kNowhere;
    }
    if (token != '"') {
      ++at;
      continue;
    }
    std::size_t close = at + 1;
    while (close < text.size() && text[close] != '"') close += text[close] == '\\' ? 2 : 1;
    if (close >= text.size()) break;  // The parser tells what is wrong.
    const std::string_view raw = text.substr(at + 1, close - at - 1);
    const std::size_t after = SkipSpace(text, close + 1);
    const bool isKey = !open.empty() && open.back().isObject && after < text.size() && text[after] == ':';
    const bool isMemberKey = isKey && bounded != kNowhere && bounded + 1 == open.size();
    if (isKey) open.back().key = raw;
    if (isMemberKey) {
      memberKey = raw;
      memberKeyPlace = strings;
      memberRefused = false;
    } else if (bounded != kNowhere && raw.size() > bound.LongestText) {
      const std::optional<std::size_t> length = ReadLength(raw);
      if (!length) {
        if (error) *error = fmt::format("invalid string of {} bytes at byte {}", raw.size(), at);
        return std::nullopt;
      }
      if (*length > bound.LongestText) {
        cuts.emplace_back(at + 1, close);
        if (!memberRefused) {
          omitted.push_back(memberKeyPlace);
          refusals.push_back({std::string(memberKey), *length});
          memberRefused = true;
        }
        refusals.back().length = std::max(refusals.back().length, *length);
      }
    }
    ++strings;
    at = close + 1;
  }
  Cut(body, cuts);
  std::optional<engine::Json> json = engine::ParseJson(body, error, omitted);
  if (json && bound.OnRefused) {
    for (const Refusal& refusal : refusals) bound.OnRefused(refusal.key, refusal.length);
  }
  return json;
}

}  // namespace sdk
