#pragma once

#include <string>
#include <string_view>

namespace engine {
class TypeInfo;
}

// Keeps stored JSON readable after a type has been renamed. Any thread.

namespace sdk {

/// `type.Mark(FormerlyKnownAsAttribute{"Old.Full.Name"})`. A type may carry several.
struct FormerlyKnownAsAttribute {
  std::string PreviousName;
};

class FormerlyKnownAsSupport {
 public:
  /// Null if no type had that name. Of several that had, the one registered last.
  static const engine::TypeInfo* GetTypeFromFormerName(std::string_view formerName);
};

/// Between types and the "$type" texts of stored JSON: "Full.Name, Module.Id". Use it in a reader's `ResolveType` and
/// a writer's `TypeName`.
class FormerlyKnownAsBinder {
 public:
  /// Ignores the module, and falls back on former names. Null if neither finds a type.
  static const engine::TypeInfo* BindToType(std::string_view storedName);
  /// Without a module if the type belongs to none that `SdkInfo` knows.
  static std::string BindToName(const engine::TypeInfo& type);
};

}  // namespace sdk
