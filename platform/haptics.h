#pragma once

#include "platform/services.h"

namespace platform {

/// The vibration motor. Main thread.
class Haptics {
 public:
  virtual ~Haptics() = default;

  /// Returns at once. A device without a motor does nothing.
  virtual void PlayLightPulse() = 0;
};

inline Haptics& GetHaptics() { return Installed<Haptics>(); }

}  // namespace platform
