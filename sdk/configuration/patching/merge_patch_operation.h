#pragma once

#include <memory>
#include <string>

#include "engine/data/json.h"
#include "sdk/configuration/patching/patch_source.h"
#include "sdk/configuration/patching/property_path.h"

namespace sdk {

/// Merges a value into a configuration, at its root or at a path. Objects are merged member by member; everything else,
/// arrays and null included, replaces what was there. Applying fails for a path with an index, and for a root value
/// that is not an object.
class MergePatchOperation final : public IPatchOperation {
 public:
  MergePatchOperation(std::string targetConfigId, PropertyPath propertyPath, engine::Json newValue);

  const std::string& TargetConfigId() const override { return targetConfigId; }
  const PropertyPath& Path() const { return propertyPath; }

  bool ApplyTo(engine::Json& config) const override;

 private:
  std::string targetConfigId;
  PropertyPath propertyPath;
  std::shared_ptr<const engine::Json> newValue;
};

}  // namespace sdk
