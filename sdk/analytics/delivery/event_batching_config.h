#pragma once

#include <string_view>

#include "engine/data/type.h"

namespace sdk::analytics {

/// Times are in seconds.
struct EventBatchingConfig {
  static constexpr std::string_view kConfigId = "sdk-event-batching-config";
  static void Describe(engine::Type<EventBatchingConfig>& type);

  int MaxEventsPerBatch = 5;
  /// Below 1, a batch stays open until it is full.
  int MaxBatchLifespan = 3;
  int MaxRetriesPerBatch = 2;
  int RequestTimeout = 10;
  /// Read once, at the start.
  int MaxConcurrentDispatches = 5;
  bool EnableRequestValidation = true;
  bool EnableFailureCooldown = true;
  int FailureCooldownSeconds = 30;
  int FailureThreshold = 10;
  bool EnableRequestGzipCompression = true;
};

}  // namespace sdk::analytics
