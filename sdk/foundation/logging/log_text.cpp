#include "sdk/foundation/logging/log_text.h"

#include <fmt/format.h>

#include "engine/core/text.h"

namespace sdk {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

bool IsLineBreakingOrControl(char32_t code) {
  return code < 0x20 || (code >= 0x7F && code < 0xA0) || code == 0x2028 || code == 0x2029;
}

void AppendControl(std::string& escaped, char32_t code) {
  switch (code) {
    case '\n':
      escaped += "\\n";
      return;
    case '\r':
      escaped += "\\r";
      return;
    case '\t':
      escaped += "\\t";
      return;
    default:
      escaped += code < 0x80 ? fmt::format("\\x{:02X}", static_cast<unsigned>(code))
                             : fmt::format("\\u{:04X}", static_cast<unsigned>(code));
  }
}

}  // namespace

std::string EscapeForLog(std::string_view whole) {
  // As much as a log line quotes of a value from outside, and how long it was.
  std::string_view text = engine::CutToBytes(whole, engine::kLoggedBytes);
  const std::string rest = text.size() < whole.size() ? engine::ForLog(whole).substr(text.size()) : "";
  std::string escaped;
  escaped.reserve(text.size() + rest.size());
  while (!text.empty()) {
    const std::string_view before = text;
    const char32_t code = engine::TakeCodePoint(text);
    const std::string_view bytes = before.substr(0, before.size() - text.size());
    // A malformed sequence is taken one byte at a time, and so is a replacement character that was not in the text.
    if (code == kReplacementCharacter && bytes != "\xEF\xBF\xBD") {
      escaped += fmt::format("\\x{:02X}", static_cast<unsigned char>(bytes.front()));
    } else if (code == '\\') {
      escaped += "\\\\";
    } else if (IsLineBreakingOrControl(code)) {
      AppendControl(escaped, code);
    } else {
      escaped += bytes;
    }
  }
  return escaped + rest;
}

}  // namespace sdk
