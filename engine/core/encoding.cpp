/*
 * Turns bytes into Base64, hex and percent-encoded text, and Base64 back into bytes. Both Base64
 * directions queue bits at the low end of an integer and take them out 6 or 8 at a time, the
 * oldest first, while `bitCount` says how many are pending. The URL escape builds on `ToHex`, one
 * byte at a time.
 */
#include "engine/core/encoding.h"

#include <cstdint>

#include "engine/core/text.h"

namespace engine {
namespace {

constexpr std::string_view kBase64Alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr std::string_view kLettersAndDigits = kBase64Alphabet.substr(0, 62);

}  // namespace

std::string ToBase64(std::string_view bytes) {
  std::string text;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const unsigned char byte : bytes) {
    bits = bits << 8 | byte;
    for (bitCount += 8; bitCount >= 6; bitCount -= 6) text += kBase64Alphabet[bits >> (bitCount - 6) & 63];
  }
  // One or two last bytes leave 2 or 4 bits, which zeros fill up to 6: the single byte 0x4D gives
  // 19 (T), then 16 (Q), and padding makes it "TQ==".
  if (bitCount > 0) text += kBase64Alphabet[bits << (6 - bitCount) & 63];
  while (text.size() % 4 != 0) text += '=';
  return text;
}

std::optional<std::string> FromBase64(std::string_view text) {
  std::string padded(text);
  std::erase_if(padded, [](char letter) { return IsBlank({&letter, 1}); });
  const std::string_view digits = TrimEnd(padded, "=");
  // Empty text passes and gives empty bytes. "A===" fails, since one digit holds only 6 bits.
  if (padded.size() % 4 != 0 || padded.size() - digits.size() > 2) return std::nullopt;

  std::string bytes;
  std::uint32_t bits = 0;
  int bitCount = 0;
  for (const char digit : digits) {
    const std::size_t value = kBase64Alphabet.find(digit);
    if (value == std::string_view::npos) return std::nullopt;
    bits = bits << 6 | static_cast<std::uint32_t>(value);
    // The cast drops the bits of bytes already written, which still sit higher up in `bits`.
    for (bitCount += 6; bitCount >= 8; bitCount -= 8) bytes += static_cast<char>(bits >> (bitCount - 8));
  }
  return bytes;
}

std::string ToHex(std::string_view bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  for (const unsigned char byte : bytes) text += {kDigits[byte >> 4], kDigits[byte & 15]};
  return text;
}

std::string EscapeUrlComponent(std::string_view text) {
  std::string escaped;
  for (const char& byte : text) {
    const std::string_view letter(&byte, 1);
    if (Contains(kLettersAndDigits, letter) || Contains("-._~", letter)) {
      escaped += byte;
    } else {
      escaped += '%' + ToUpper(ToHex(letter));
    }
  }
  return escaped;
}

}  // namespace engine
