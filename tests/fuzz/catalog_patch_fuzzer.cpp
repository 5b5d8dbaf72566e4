/*
 * Turns a JSON object into merge patches, applies them to an empty catalog and reads the records
 * that result. Input that is no object, or holds a path that is refused, ends the run early.
 */
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "sdk/configuration/config_info.h"
#include "sdk/configuration/patching/merge_patch_operation.h"
#include "sdk/configuration/patching/patch_applier.h"
#include "sdk/configuration/serialization/config_serializer.h"
#include "sdk/core/module.h"
#include "tests/fuzz/fuzzer.h"

using sdk::Configuration::ConfigInfo;

namespace {

// An operation that fails is an ordinary outcome here, so it is dropped without a word.
class SilentReport final : public sdk::IPatchingReport {
  void LogFailedOperation(const sdk::IPatchOperation&, const sdk::CompletePatchData&, std::exception_ptr) override {}
};

/// One operation for each member, whose name is a configuration's id and, after a slash, a path within it.
sdk::Patch ReadPatch(const engine::Json& members) {
  sdk::Patch patch;
  for (const auto& member : members.items()) {
    const std::string& name = member.key();
    const std::size_t slash = name.find('/');
    // The first slash divides the name: "a/b/c" gives the id "a" and the path "b/c". Without one,
    // the whole name is the id and the path is empty.
    const sdk::PropertyPath path(slash == name.npos ? "" : name.substr(slash + 1));
    patch.Operations.push_back(std::make_shared<sdk::MergePatchOperation>(name.substr(0, slash), path, member.value()));
  }
  return patch;
}

void ReadConfigurations(const engine::Json& catalog) {
  const auto settings = sdk::ConfigSerializerSettings::Create(nullptr);
  for (const auto& entry : catalog.items()) {
    const engine::TypeInfo* type = ConfigInfo::GetConfigType(entry.key());
    // The type is dereferenced below, so keys that name none must be skipped.
    if (!type || !entry.value().is_object()) continue;
    sdk::ConfigReader(settings).ReadRecord(entry.value(), *type, ConfigInfo::GetConfigAttribute(*type).create().get());
  }
}

}  // namespace

void tests::Fuzz(std::string_view input) {
  sdk::RegisterSdkTypes();
  const std::optional<engine::Json> members = engine::ParseJson(input);
  if (!members || !members->is_object()) return;
  sdk::CompletePatchData data;
  // Only building the patch may throw; an exception from applying or reading it gets out as a
  // finding.
  try {
    data.Patch = ReadPatch(*members);
  } catch (const std::invalid_argument&) {
    return;
  }
  SilentReport report;
  ReadConfigurations(*sdk::PatchApplier::ApplyPatches(engine::Json::object(), {data}, report).Catalog);
}
