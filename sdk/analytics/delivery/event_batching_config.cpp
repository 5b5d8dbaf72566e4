/*
 * Ties the batching settings to their names in the configuration and marks a range for each
 * number; the switches have none.
 */
#include "sdk/analytics/delivery/event_batching_config.h"
#include "sdk/configuration/serialization/config_range.h"

namespace sdk::analytics {

void EventBatchingConfig::Describe(engine::Type<EventBatchingConfig>& type) {
  type.Field("MaxEventsPerBatch", &EventBatchingConfig::MaxEventsPerBatch).Mark(ConfigRange{1, 1000});
  // Zero is allowed because it has a meaning of its own: the batch then waits until it is full.
  // The upper end is 3600 seconds, one hour.
  type.Field("MaxBatchLifespan", &EventBatchingConfig::MaxBatchLifespan).Mark(ConfigRange{0, 60 * 60});
  type.Field("MaxRetriesPerBatch", &EventBatchingConfig::MaxRetriesPerBatch).Mark(ConfigRange{0, 10});
  type.Field("RequestTimeout", &EventBatchingConfig::RequestTimeout).Mark(ConfigRange{1, 5 * 60});
  // The lower end is 1, as a limit of 0 would leave no room for a single dispatch.
  type.Field("MaxConcurrentDispatches", &EventBatchingConfig::MaxConcurrentDispatches).Mark(ConfigRange{1, 50});
  type.Field("EnableRequestValidation", &EventBatchingConfig::EnableRequestValidation);
  type.Field("EnableFailureCooldown", &EventBatchingConfig::EnableFailureCooldown);
  type.Field("FailureCooldownSeconds", &EventBatchingConfig::FailureCooldownSeconds).Mark(ConfigRange{0, 60 * 60});
  type.Field("FailureThreshold", &EventBatchingConfig::FailureThreshold).Mark(ConfigRange{1, 1000});
  type.Field("EnableRequestGzipCompression", &EventBatchingConfig::EnableRequestGzipCompression);
}

}  // namespace sdk::analytics
