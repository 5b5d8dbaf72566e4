#pragma once

namespace sdk::liveops {

void RegisterLiveOpsTypes();
/// Publishes the service. Call it before the configuration is created.
void InitializeOnDomainReload();

}  // namespace sdk::liveops
