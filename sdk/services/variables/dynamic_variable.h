#pragma once

#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace sdk::Tarvik {

template <class T>
concept RemoteValue =
    std::same_as<T, bool> || std::same_as<T, int> || std::same_as<T, double> || std::same_as<T, std::string>;

/// Reads the remote variables of one type. Main thread only.
///
/// A read is one hash look-up and allocates nothing, so it can be done every frame. Values are kept per JSON type:
/// a server's 1 is an `int` and is not seen as a `double`. Objects and arrays are read as their JSON text.
template <RemoteValue T>
class DynamicVariable {
 public:
  /// Text is handed out as a view: copy it to keep it beyond the frame.
  using View = std::conditional_t<std::same_as<T, std::string>, std::string_view, T>;

  /// `defaultValue` for a key that the server never sent. While the boot is still fetching, it warns and gives the last
  /// good value, so that a slow or absent server does not start the game on its defaults.
  static View Get(std::string_view key, View defaultValue);
  static std::optional<View> TryGet(std::string_view key);
  static void Set(std::string_view key, T value);
  static void Clear();
};

}  // namespace sdk::Tarvik

namespace sdk {
using Tarvik::DynamicVariable;
}  // namespace sdk
