#pragma once

#include <memory>

#include "platform/network.h"

namespace sdk {

/// Whether a request is worth trying. Any thread.
class INetworkInformation {
 public:
  virtual ~INetworkInformation() = default;

  static std::shared_ptr<INetworkInformation> Default();

  virtual bool IsNetworkReachable() const = 0;
};

/// Mobile data and a local network both count.
class EngineNetworkInformation final : public INetworkInformation {
 public:
  bool IsNetworkReachable() const override { return platform::GetNetwork().IsReachable(); }
};

inline std::shared_ptr<INetworkInformation> INetworkInformation::Default() {
  return std::make_shared<EngineNetworkInformation>();
}

}  // namespace sdk
