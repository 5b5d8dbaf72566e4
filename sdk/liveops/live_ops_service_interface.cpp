#include "sdk/liveops/live_ops_service_interface.h"

#include <mutex>

namespace sdk::liveops {
namespace {

std::mutex instanceMutex;
std::shared_ptr<ILiveOpsService> instance;

}  // namespace

std::shared_ptr<ILiveOpsService> ILiveOpsService::Instance() {
  const std::lock_guard lock(instanceMutex);
  return instance;
}

void ILiveOpsService::SetInstance(std::shared_ptr<ILiveOpsService> service) {
  const std::lock_guard lock(instanceMutex);
  instance.swap(service);
}

}  // namespace sdk::liveops
