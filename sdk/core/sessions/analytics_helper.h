#pragma once

#include "engine/core/global.h"

#include <cstdint>

#include "engine/core/ref.h"
#include "sdk/core/sessions/network_helper.h"

namespace sdk {

/// Reports launches and sessions. A session ends when the app is away for more than ten minutes. Main thread only.
class AnalyticsHelper final : public engine::Tracked {
 public:
  /// Later sessions are counted, but not reported.
  static constexpr int MAX_SESSION_COUNT = 99;
  static constexpr int OFFLINE_MINUTES_TO_ASSUME_NEW_SESSION = 10;

  /// Notes the moment from which the SDK's time to initialize is measured.
  static void BeforeSceneLoad();

  /// The reports begin once the SDK is initialized.
  void Start();
  void OnApplicationPause(bool paused);

 private:
  void OnSdkInitialized();

  struct BeforeSceneLoadTimestampInSecondsTag;

  static inline engine::GlobalMember<std::int64_t, BeforeSceneLoadTimestampInSecondsTag>
      beforeSceneLoadTimestampInSeconds;

  NetworkHelper networkHelper;
  std::int64_t _currentApplicationResumeTimestamp = 0;
  bool hasResumed = false;
};

}  // namespace sdk
