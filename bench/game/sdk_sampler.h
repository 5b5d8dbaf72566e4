#pragma once

#include <time.h>

namespace bench {

/// Samples the stack of the thread that made it, by that thread's CPU time. A sample belongs to the innermost layer on
/// its stack, so a handler of the game that an SDK event calls counts for the game. One exists at a time.
class SdkSampler {
 public:
  struct Counts {
    int sdk = 0;
    /// With the SDK's, and without those of the test driver.
    int app = 0;
  };

  SdkSampler();
  SdkSampler(const SdkSampler&) = delete;
  ~SdkSampler();

  /// Of the samples so far.
  Counts Count() const;

 private:
  timer_t timer{};
};

}  // namespace bench
