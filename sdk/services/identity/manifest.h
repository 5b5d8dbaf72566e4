#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace sdk {

/// The tokens and ids that ship with the app in "pelko_data.json": `TryGetString({"manifest", "token"})`.
/// Loaded at first use; without the file there are no entries. Any thread.
class PelkoKorvelManifestConfiguration {
 public:
  using Path = std::initializer_list<std::string_view>;

  static void Initialise();

  static std::optional<std::string> TryGetString(Path path);
  /// Also absent when the value has another form.
  static std::optional<bool> TryGetBool(Path path);
  static std::optional<int> TryGetInt(Path path);

  /// For this process only.
  static void SetEntry(std::string value, Path path);
};

}  // namespace sdk
