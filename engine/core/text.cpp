/*
 * Trims, splits, compares, cuts and decodes UTF-8 text held as plain bytes. Case is folded byte by
 * byte through `Lower` and `Upper`, which leave bytes outside ASCII alone. Counting and cutting by
 * characters both step through the text with `TakeCodePoint`, so they agree on what a malformed
 * byte counts for.
 */
#include "engine/core/text.h"

#include <algorithm>
#include <bit>

namespace engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;
/// By number of continuation bytes.
constexpr char32_t kSmallestCodePoint[] = {0, 0x80, 0x800, 0x10000};

unsigned char Lower(unsigned char letter) { return letter >= 'A' && letter <= 'Z' ? letter + ('a' - 'A') : letter; }
unsigned char Upper(unsigned char letter) { return letter >= 'a' && letter <= 'z' ? letter - ('a' - 'A') : letter; }
bool IsContinuation(char byte) { return (byte & 0xC0) == 0x80; }
// Surrogates, 0xD800 to 0xDFFF, are no characters of their own and are refused both in reading and
// in writing.
bool IsScalarValue(char32_t code) { return code <= 0x10FFFF && (code < 0xD800 || code > 0xDFFF); }

}  // namespace

std::string_view Trim(std::string_view text, std::string_view characters) {
  return TrimEnd(TrimStart(text, characters), characters);
}

std::string_view TrimStart(std::string_view text, std::string_view characters) {
  // If every character is trimmed the search gives `npos`, at which `substr` would throw; the
  // minimum turns it into the end of the text.
  return text.substr(std::min(text.find_first_not_of(characters), text.size()));
}

std::string_view TrimEnd(std::string_view text, std::string_view characters) {
  // If nothing is left, `npos` + 1 wraps round to 0, which gives an empty view.
  return text.substr(0, text.find_last_not_of(characters) + 1);
}

bool IsBlank(std::string_view text) { return TrimStart(text).empty(); }

std::vector<std::string> Split(std::string_view text, std::string_view separator) {
  std::vector<std::string> pieces;
  // An empty separator would be found at 0 for ever, so it leaves the text as one piece. "a,,b"
  // split at "," gives "a", "" and "b".
  for (std::size_t end; !separator.empty() && (end = text.find(separator)) != std::string_view::npos;) {
    pieces.emplace_back(text.substr(0, end));
    text.remove_prefix(end + separator.size());
  }
  pieces.emplace_back(text);
  return pieces;
}

std::vector<std::string> Split(std::string_view text, char separator) {
  return Split(text, std::string_view(&separator, 1));
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  // The text is scanned once and replacements are not searched again: "aaa" with "aa" replaced by
  // "b" splits into "" and "a", and becomes "ba".
  return Join(Split(text, from), to);
}

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Lower);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), Upper);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, Lower, Lower); }

bool StartsWithIgnoreCase(std::string_view text, std::string_view start) {
  // A text shorter than `start` is taken whole, and the differing lengths make the answer false.
  return EqualsIgnoreCase(text.substr(0, start.size()), start);
}

bool ContainsIgnoreCase(std::string_view text, std::string_view part) { return Contains(ToLower(text), ToLower(part)); }

bool LessIgnoreCase::operator()(std::string_view a, std::string_view b) const {
  // `Lower` returns unsigned bytes, so those outside ASCII sort after it.
  return std::ranges::lexicographical_compare(a, b, {}, Lower, Lower);
}

std::optional<bool> ParseBool(std::string_view text) {
  if (EqualsIgnoreCase(Trim(text), "true")) return true;
  if (EqualsIgnoreCase(Trim(text), "false")) return false;
  return std::nullopt;
}

std::string_view CutToBytes(std::string_view text, std::size_t maxBytes) {
  // Past this check `text[maxBytes]` exists. It is the first byte to be dropped, and while it
  // continues a character the cut moves back: "é" is C3 A9, so "aé" cut to 2 bytes gives "a".
  if (text.size() <= maxBytes) return text;
  while (maxBytes > 0 && IsContinuation(text[maxBytes])) --maxBytes;
  return text.substr(0, maxBytes);
}

std::string_view CutToCharacters(std::string_view text, std::size_t maxCharacters) {
  std::string_view rest = text;
  for (; maxCharacters > 0 && !rest.empty(); --maxCharacters) TakeCodePoint(rest);
  return text.substr(0, text.size() - rest.size());
}

std::string ForLog(std::string_view value, std::size_t maxBytes) {
  if (value.size() <= maxBytes) return std::string(value);
  // The limit holds for the quoted part only; the note on the length comes on top.
  std::string shown(CutToBytes(value, maxBytes));
  shown += "... (";
  shown += std::to_string(value.size());
  shown += " bytes)";
  return shown;
}

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (; !text.empty(); ++count) TakeCodePoint(text);
  return count;
}

char32_t TakeCodePoint(std::string_view& text) {
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  if (lead < 0x80) return lead;

  // The leading one bits give the length of the sequence: C3 has two, so one byte follows. A stray
  // continuation byte has one, which gives 0 and is refused.
  const std::size_t following = std::countl_one(lead) - 1;
  if (following < 1 || following > 3 || following > text.size()) return kReplacementCharacter;
  char32_t code = lead & (0x3F >> following);
  for (const char byte : text.substr(0, following)) {
    // Only the lead byte has been removed so far, so after an error reading goes on at the very
    // next byte.
    if (!IsContinuation(byte)) return kReplacementCharacter;
    code = code << 6 | (byte & 0x3F);
  }
  // Refuses a code written longer than needed, such as C0 80 for 0.
  if (code < kSmallestCodePoint[following] || !IsScalarValue(code)) return kReplacementCharacter;
  text.remove_prefix(following);
  return code;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
  static constexpr unsigned char kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  if (!IsScalarValue(codePoint)) codePoint = kReplacementCharacter;
  // Counts down to the shortest form that fits, ending at 0 at the latest. For U+00E9 it stops at
  // 1, and the bytes are C0 | 3 = C3 and 80 | 29 = A9.
  int following = 3;
  while (codePoint < kSmallestCodePoint[following]) --following;
  text += static_cast<char>(kLeadMarks[following] | codePoint >> (6 * following));
  while (following-- > 0) text += static_cast<char>(0x80 | (codePoint >> (6 * following) & 0x3F));
}

}  // namespace engine
