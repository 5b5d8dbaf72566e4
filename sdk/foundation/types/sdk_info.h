#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
class TypeInfo;
}

namespace sdk {

/// The SDK's modules. A module is a namespace directly below "Pelko.Sdk", such as "Pelko.Sdk.Foundation", in which
/// a type is registered. They are built together and share one version. Any thread.
class SdkInfo {
 public:
  /// Nothing for a type of the engine or the game.
  static std::optional<std::string> GetModuleId(const engine::TypeInfo& typeFromModule);
  /// "major.minor.build"; nothing for an unknown module.
  static std::optional<std::string> GetModuleVersionString(std::string_view moduleId);
};

}  // namespace sdk
