#pragma once

#include "platform/services.h"

namespace platform {

enum class Reachability { kNotReachable, kViaCarrier, kViaLocalNetwork };

/// Whether the device has a route to the internet; a server may be out of reach all the same. Any thread.
class Network {
 public:
  virtual ~Network() = default;

  virtual Reachability GetReachability() const = 0;
  bool IsReachable() const { return GetReachability() != Reachability::kNotReachable; }
};

inline Network& GetNetwork() { return Installed<Network>(); }

}  // namespace platform
