#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/number_text.h"
#include "platform/preferences.h"

namespace sdk {

/// A number that the preferences hold as text, since they have no 64-bit kinds. Text that does not parse is absent.
template <class Number = std::int64_t>
std::optional<Number> ReadStoredNumber(std::string_view key) {
  return engine::ParseNumber<Number>(platform::GetPreferences().GetString(key));
}

template <class Number>
void WriteStoredNumber(std::string_view key, Number value) {
  platform::GetPreferences().SetString(key, engine::NumberText(value));
}

}  // namespace sdk
