/*
 * Registers the patch source by name under IPatchSource, and publishes a default-built service as
 * the one for the process.
 */
#include "sdk/liveops/module.h"

#include "sdk/liveops/live_ops_patch_source.h"
#include "sdk/liveops/live_ops_service.h"

namespace sdk::liveops {

void RegisterLiveOpsTypes() {
  engine::RegisterType<LiveOpsPatchSource, IPatchSource>("Pelko.Sdk.LiveOps.PatchSource.LiveOpsPatchSource");
}

void InitializeOnDomainReload() { ILiveOpsService::SetInstance(LiveOpsService::CreateDefaultInstance()); }

}  // namespace sdk::liveops
