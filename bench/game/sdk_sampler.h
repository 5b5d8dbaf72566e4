#pragma once

#include <time.h>

#include <string>
#include <utility>
#include <vector>

namespace bench {

/// Samples the stack of the thread that made it. The CPU time since the last sample goes to the innermost layer on the
/// stack, so a handler of the game that an SDK event calls counts for the game. One exists at a time.
class SdkSampler {
 public:
  struct CpuSeconds {
    double sdk = 0;
    /// With the SDK's, and without the test driver's.
    double app = 0;
    /// The SDK's share by the innermost function of the SDK on the stack, most first.
    std::vector<std::pair<std::string, double>> sdkByFunction;

    /// Adds the samples of another sampler.
    CpuSeconds& operator+=(const CpuSeconds& other);
  };

  SdkSampler();
  SdkSampler(const SdkSampler&) = delete;
  ~SdkSampler();

  /// Of the samples so far.
  CpuSeconds Total() const;

 private:
  timer_t timer{};
};

}  // namespace bench
