/*
 * Makes the module's types known to the engine and its configurations known to `ConfigInfo`, which
 * must happen before a `ConfigService` is made.
 */
#include "sdk/configuration/module.h"

#include "engine/data/type.h"
#include "sdk/configuration/config_info.h"
#include "sdk/configuration/external/expandable_config.h"
#include "sdk/configuration/external/expandable_json_converter.h"
#include "sdk/configuration/patching/merge_patch_operation.h"
#include "sdk/configuration/patching/patching_config.h"
#include "sdk/configuration/serialization/serialization_extensions.h"

namespace sdk {

void RegisterConfigurationTypes() {
  // Also ties the type to its `kConfigId`, by which an update finds the type whose handles it must
  // tell.
  RegisterConfig<PatchingConfig>("Pelko.Sdk.Configuration.PatchingConfig");
  RegisterConfig<ExpandableConfig>("Pelko.Sdk.Configuration.ExpandableConfig");
  // The last part of this name is what the log shows when such an operation fails.
  engine::RegisterType<MergePatchOperation, IPatchOperation>("Pelko.Sdk.Configuration.MergePatchOperation");
  engine::RegisterType<BuiltInSerializationRules, IConfigSerializationExtension>(
      "Pelko.Sdk.Configuration.BuiltInSerializationRules");
  engine::RegisterType<ExpandableSerializationExtension, IConfigSerializationExtension>(
      "Pelko.Sdk.Configuration.ExpandableSerializationExtension");
}

}  // namespace sdk
