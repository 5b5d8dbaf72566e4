/*
 * Holds the process's published service behind a mutex of its own. Instance returns a shared copy,
 * so a caller's service survives a later SetInstance.
 */
#include "sdk/liveops/live_ops_service_interface.h"

#include "engine/core/global.h"

#include <mutex>

namespace sdk::liveops {
namespace {

struct LiveOpsInstance {
  std::mutex instanceMutex;
  std::shared_ptr<ILiveOpsService> instance;
};

LiveOpsInstance& TheInstance() { return engine::Global<LiveOpsInstance>(); }

}  // namespace

std::shared_ptr<ILiveOpsService> ILiveOpsService::Instance() {
  const std::lock_guard lock(TheInstance().instanceMutex);
  return TheInstance().instance;
}

void ILiveOpsService::SetInstance(std::shared_ptr<ILiveOpsService> service) {
  const std::lock_guard lock(TheInstance().instanceMutex);
  // The old service moves into the parameter, which outlives the lock, so its destructor does not
  // run under the mutex.
  TheInstance().instance.swap(service);
}

}  // namespace sdk::liveops
