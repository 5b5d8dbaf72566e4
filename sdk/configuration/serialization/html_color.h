#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "sdk/configuration/serialization/value_types.h"

namespace sdk {

/// "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a common colour name, in any case.
std::optional<Color32> ParseHtmlColor(std::string_view text);
/// "#RRGGBBAA" in upper case.
std::string ToHtmlColor(Color32 color);

}  // namespace sdk
