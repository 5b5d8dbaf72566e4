#pragma once

namespace sdk {

class OnboardingSessionInfo {
 public:
  /// True throughout the first launch on this device in which anybody asks. Main thread only.
  static bool IsOnboardingSession();
};

}  // namespace sdk
