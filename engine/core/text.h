#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Helpers for UTF-8 text. Case and white space mean those of ASCII. A returned view points into the argument.

namespace engine {

std::string_view Trim(std::string_view text, std::string_view characters = " \t\n\v\f\r");
std::string_view TrimStart(std::string_view text, std::string_view characters = " \t\n\v\f\r");
std::string_view TrimEnd(std::string_view text, std::string_view characters = " \t\n\v\f\r");
/// Empty, or nothing but white space.
bool IsBlank(std::string_view text);

/// The pieces between separators, empty ones included; an empty text is one empty piece.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::vector<std::string> Split(std::string_view text, char separator);

template <class Texts>
std::string Join(const Texts& pieces, std::string_view separator) {
  std::string text;
  std::string_view pending;
  for (const auto& piece : pieces) {
    text.append(pending).append(piece);
    pending = separator;
  }
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
bool Contains(std::string_view text, std::string_view part);

std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view start);
bool ContainsIgnoreCase(std::string_view text, std::string_view part);

/// Orders the keys of a map that ignores case.
struct LessIgnoreCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

/// "true" or "false", in any case and with any white space around.
std::optional<bool> ParseBool(std::string_view text);

/// The longest start of `text` that has at most `maxBytes` and splits no character.
std::string_view CutToBytes(std::string_view text, std::size_t maxBytes);
/// The first `maxCharacters` code points.
std::string_view CutToCharacters(std::string_view text, std::size_t maxCharacters);
std::size_t CountCharacters(std::string_view text);

/// As much of a value from outside the program (a remote text, a stored field, a server's answer) as a log line
/// quotes: the whole of it up to `maxBytes`, else its start, cut on a character, and how long it was in all.
inline constexpr std::size_t kLoggedBytes = 300;
std::string ForLog(std::string_view value, std::size_t maxBytes = kLoggedBytes);

/// Removes the first code point from a text that is not empty. A malformed byte reads as U+FFFD.
char32_t TakeCodePoint(std::string_view& text);
void AppendCodePoint(std::string& text, char32_t codePoint);

}  // namespace engine
