#pragma once

#include <optional>
#include <string>
#include <string_view>

// Bytes as text. Bytes travel in a `std::string` throughout the project.

namespace engine {

/// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
/// Skips white space. Nothing if the rest is not what `ToBase64` writes.
std::optional<std::string> FromBase64(std::string_view text);

/// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

/// Percent-encodes all but letters, digits and "-._~", for use as one segment or query value of an address.
std::string EscapeUrlComponent(std::string_view text);

}  // namespace engine
