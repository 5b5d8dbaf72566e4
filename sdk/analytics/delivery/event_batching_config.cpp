#include "sdk/analytics/delivery/event_batching_config.h"

namespace sdk::analytics {

void EventBatchingConfig::Describe(engine::Type<EventBatchingConfig>& type) {
  type.Field("MaxEventsPerBatch", &EventBatchingConfig::MaxEventsPerBatch);
  type.Field("MaxBatchLifespan", &EventBatchingConfig::MaxBatchLifespan);
  type.Field("MaxRetriesPerBatch", &EventBatchingConfig::MaxRetriesPerBatch);
  type.Field("RequestTimeout", &EventBatchingConfig::RequestTimeout);
  type.Field("MaxConcurrentDispatches", &EventBatchingConfig::MaxConcurrentDispatches);
  type.Field("EnableRequestValidation", &EventBatchingConfig::EnableRequestValidation);
  type.Field("EnableFailureCooldown", &EventBatchingConfig::EnableFailureCooldown);
  type.Field("FailureCooldownSeconds", &EventBatchingConfig::FailureCooldownSeconds);
  type.Field("FailureThreshold", &EventBatchingConfig::FailureThreshold);
  type.Field("EnableRequestGzipCompression", &EventBatchingConfig::EnableRequestGzipCompression);
}

}  // namespace sdk::analytics
