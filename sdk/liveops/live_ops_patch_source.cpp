/*
 * Turns the current live-ops groups into a patch for the app's configs, guided by a bindings file
 * that ships with the app. Initialize loads the service, subscribes to its updates and reads the
 * bindings; ReadPatchAsync then looks up each binding's value and adds one merge operation for
 * each value found. An update gives the patch a new guid and asks for a catalog update. The mutex
 * guards the guid, the service and the bindings.
 */
#include "sdk/liveops/live_ops_patch_source.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "sdk/configuration/config.h"
#include "sdk/configuration/patching/merge_patch_operation.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "sdk/foundation/sdk_exception.h"
#include "sdk/liveops/live_ops_service.h"

namespace sdk::liveops {

struct ConfigBinding {
  static void Describe(engine::Type<ConfigBinding>& type) {
    type.Field("ConfigId", &ConfigBinding::ConfigId);
    type.Field("ConfigPropertyPath", &ConfigBinding::ConfigPropertyPath);
  }

  std::string ConfigId;
  OptionalText ConfigPropertyPath;
};

/// Without a group id it binds the general group, and without a variable's name the whole group.
struct SingleValueConfigBinding : ConfigBinding {
  static void Describe(engine::Type<SingleValueConfigBinding>& type) {
    // Brings in the fields of ConfigBinding, so the config's id and path stand in the same JSON
    // object as the fields below.
    type.Base<ConfigBinding>();
    type.Field("GroupId", &SingleValueConfigBinding::GroupId);
    type.Field("VariableName", &SingleValueConfigBinding::VariableName);
  }

  OptionalText GroupId;
  OptionalText VariableName;
};

/// Binds all groups of a type, as a list.
struct GroupTypeConfigBinding : ConfigBinding {
  static void Describe(engine::Type<GroupTypeConfigBinding>& type) {
    type.Base<ConfigBinding>();
    type.Field("GroupType", &GroupTypeConfigBinding::GroupType);
  }

  OptionalText GroupType;
};

struct BindingsRegistry {
  static void Describe(engine::Type<BindingsRegistry>& type) {
    type.Field("SimpleBindings", &BindingsRegistry::SimpleBindings);
    type.Field("GroupTypeBindings", &BindingsRegistry::GroupTypeBindings);
  }

  std::vector<SingleValueConfigBinding> SimpleBindings;
  std::vector<GroupTypeConfigBinding> GroupTypeBindings;
};

namespace {

using engine::Json;

constexpr char kBindingsPath[] = "Pelko/LiveOps/live-ops-bindings.json";

BindingsRegistry ReadBindings() {
  const std::shared_ptr<IFileSystem> files = IFileSystem::Default();
  try {
    // An app without bindings is a normal case and gives an empty registry with no log entry.
    if (!files->FileExists(kBindingsPath, TargetDirectory::StreamingAssets)) return {};
    const Json json = ParseDocument(files->ReadTextFile(kBindingsPath, TargetDirectory::StreamingAssets));
    // The optional lets a document that is just null read as an empty registry.
    return ReadDocument<std::optional<BindingsRegistry>>(json).value_or(BindingsRegistry());
  } catch (const std::exception&) {
    engine::Log::Error("Exception reading the bindings registry: {0}",
                       ExceptionInfo::Of(std::current_exception()).FullText());
    // A broken file costs the bindings, not the start: the source goes on and produces patches
    // without operations.
    return {};
  }
}

Json ToBoundValue(const ConfigGroup& group) {
  Json value = group.Variables();
  // Set on a copy, after the variables, so it replaces a variable of the same name. Group "shop"
  // with {"price":5} becomes {"price":5,"__id":"shop"}, and a group with null values becomes just
  // its id.
  value["__id"] = group.Id();
  return value;
}

std::optional<Json> BoundValue(const SingleValueConfigBinding& binding, const LiveOpsService& service) {
  const std::string groupId = binding.GroupId.value_or("");
  // An empty id counts the same as a missing one and selects the general group.
  const auto group = groupId.empty() ? service.GeneralConfigGroup() : service.GetConfigGroupById(groupId);
  if (!group) return std::nullopt;
  if (binding.VariableName.value_or("").empty()) return ToBoundValue(*group);
  const Json* variable = engine::FindMember(group->Variables(), *binding.VariableName);
  // No value means no operation, so a variable the server does not send leaves the config's own
  // value alone.
  if (!variable) return std::nullopt;
  return std::make_optional<Json>(*variable);
}

std::optional<Json> BoundValue(const GroupTypeConfigBinding& binding, const LiveOpsService& service) {
  Json groups = Json::array();
  for (const ConfigGroup& group : service.GetConfigGroupsByType(binding.GroupType))
    groups.push_back(ToBoundValue(group));
  // Without a matching group the config keeps what it has instead of receiving an empty list.
  if (groups.empty()) return std::nullopt;
  return std::make_optional<Json>(std::move(groups));
}

std::string FailureMessage(const SingleValueConfigBinding& binding) {
  return "Error when creating patch operation for single value binding to " + binding.GroupId.value_or("") + ":" +
         binding.VariableName.value_or("");
}

std::string FailureMessage(const GroupTypeConfigBinding& binding) {
  return "Error when creating patch operation for group binding to type " + binding.GroupType.value_or("");
}

template <class Binding>
void CreatePatchOperations(const std::vector<Binding>& bindings, const LiveOpsService& service, ILogger& logger,
                           Patch& patch) {
  for (const Binding& binding : bindings) {
    // The try is inside the loop so that one binding with a bad path or value is logged and
    // skipped while the others still take effect.
    try {
      if (std::optional<Json> value = BoundValue(binding, service)) {
        const PropertyPath path(binding.ConfigPropertyPath.value_or(""));
        patch.Operations.push_back(std::make_shared<MergePatchOperation>(binding.ConfigId, path, std::move(*value)));
      }
    } catch (const std::exception&) {
      logger.LogError(FailureMessage(binding), std::current_exception());
    }
  }
}

}  // namespace

LiveOpsPatchSource::LiveOpsPatchSource()
    : _logger(LoggerFactory::Create("Pelko.Sdk.LiveOps.PatchSource.LiveOpsPatchSource")),
      patchGuid(engine::NewGuid()) {}

std::string LiveOpsPatchSource::PatchGuid() const {
  const std::lock_guard lock(mutex);
  return patchGuid;
}

void LiveOpsPatchSource::Initialize() {
  const std::shared_ptr<LiveOpsService> liveOps = LiveOpsService::Instance();
  if (liveOps) {
    // Waits for the load to finish, so the first patch is built from loaded groups. Subscribing
    // comes after it, so an update raised during this load does not request a catalog update.
    engine::RunOnPool([liveOps] { return liveOps->Load(); }).Get();
    // The handler captures `this`, so Deinitialize must run before the object is destroyed.
    liveOps->ConfigUpdated.Subscribe(&subscriber, [this] { OnConfigUpdated(); });
  }
  // The file is read before the lock is taken; the lock covers only the handover of the results.
  auto bindings = std::make_shared<const BindingsRegistry>(ReadBindings());
  const std::lock_guard lock(mutex);
  service = liveOps;
  _bindingsRegistry = std::move(bindings);
}

void LiveOpsPatchSource::OnConfigUpdated() {
  {
    // The inner scope frees the mutex before the catalog update is requested, so that a PatchGuid
    // or ReadPatchAsync call made in response can take it.
    const std::lock_guard lock(mutex);
    patchGuid = engine::NewGuid();
  }
  Configuration::Config::RequestCatalogUpdate();
}

engine::Task<Patch> LiveOpsPatchSource::ReadPatchAsync() {
  // Held until the patch is complete, so the guid cannot change halfway. The body must not gain a
  // co_await while the lock is held, since it could resume on another thread and unlock there.
  const std::lock_guard lock(mutex);
  if (!_bindingsRegistry) throw std::logic_error("The live-ops patch source is not initialized.");
  Patch patch{patchGuid};
  // Without a service the patch has its guid and no operations.
  if (service) {
    CreatePatchOperations(_bindingsRegistry->SimpleBindings, *service, *_logger, patch);
    CreatePatchOperations(_bindingsRegistry->GroupTypeBindings, *service, *_logger, patch);
  }
  co_return patch;
}

void LiveOpsPatchSource::Deinitialize() {
  const std::lock_guard lock(mutex);
  if (service) service->ConfigUpdated.Unsubscribe(&subscriber);
  service = nullptr;
  // From here on ReadPatchAsync throws until Initialize has run again.
  _bindingsRegistry = nullptr;
}

}  // namespace sdk::liveops
