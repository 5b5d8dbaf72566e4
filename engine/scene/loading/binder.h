#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/data/type.h"

namespace engine {

/// The pieces of "target:Type.Operation(argument)".
struct BindingText {
  /// Throws `DataError`.
  static BindingText Parse(std::string_view text);

  /// A reference, or "@" and an asset's path.
  std::string target;
  std::string_view type{};
  std::string_view operation{};
  std::optional<std::string_view> argument{};
};

/// Connects events to described operations.
class Binder {
 public:
  /// The operation of that name that `target`, of type `type`, offers. Throws `DataError`.
  static const OperationInfo& FindOperation(Tracked& target, const TypeInfo& type, std::string_view name);

  /// Without an `argument`, an operation that takes one gets the event's first. The binding ends with `target`.
  static void Bind(EventBase& event, Tracked& target, const OperationInfo& operation, std::shared_ptr<void> argument);
};

}  // namespace engine
