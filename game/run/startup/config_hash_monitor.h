#pragma once

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/data/json.h"
#include "sdk/liveops/live_ops_service_interface.h"

namespace game {

/// Reports a fingerprint of the remote configuration in force, whenever that changes. Main thread only.
class ConfigHashMonitor final : public engine::Tracked {
 public:
  /// The start-up hook: a monitor runs from the end of the SDK's first phase until the app ends.
  static void Main();

  explicit ConfigHashMonitor(std::shared_ptr<sdk::liveops::ILiveOpsService> service) : _liveOpsService(service) {}

  void Initialize();

  /// The Base64 MD5 digest of an object, whatever the order of its members.
  static std::string Hash(const engine::Json& variables);

 private:
  void RegisterNewConfig() const;

  std::weak_ptr<sdk::liveops::ILiveOpsService> _liveOpsService;
};

}  // namespace game
