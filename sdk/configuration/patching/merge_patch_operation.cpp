/*
 * Holds one merge edit and passes it to `JsonMerger`, adding the configuration and path to the
 * error when it fails. The value is shared and constant, so applying the operation does not use it
 * up.
 */
#include "sdk/configuration/patching/merge_patch_operation.h"

#include <fmt/format.h>

#include <exception>
#include <nlohmann/json.hpp>
#include <utility>

#include "sdk/configuration/config_exceptions.h"
#include "sdk/configuration/patching/json_merger.h"

namespace sdk {

MergePatchOperation::MergePatchOperation(std::string targetConfigId, PropertyPath propertyPath, engine::Json newValue)
    : targetConfigId(std::move(targetConfigId)),
      propertyPath(std::move(propertyPath)),
      newValue(std::make_shared<engine::Json>(std::move(newValue))) {}

bool MergePatchOperation::ApplyTo(engine::Json& config) const {
  // With an empty path there is nothing to add to the message, so the merger's exception goes to
  // the caller unwrapped.
  if (propertyPath.IsEmpty()) return JsonMerger::Merge(config, *newValue, propertyPath);
  try {
    return JsonMerger::Merge(config, *newValue, propertyPath);
  } catch (const std::exception&) {
    throw PatchException(fmt::format("Failed to apply merge operation.\nConfigId: '{}'\nPath: '{}'", targetConfigId,
                                     propertyPath.Text()),
                         std::current_exception());
  }
}

}  // namespace sdk
