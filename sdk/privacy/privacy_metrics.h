/*
 * Sends the privacy module's events to the metric system, each as a record on one of six gauges
 * that are created once, in the constructor. PrivacyService reports flows and failing providers
 * and resolvers, while PrivacyDataCache reports disk and format errors through its own copy of the
 * recorder class. Where an event has a cause, a label carries it as text.
 */
#pragma once

#include <memory>
#include <string>

#include "engine/data/enum_info.h"
#include "sdk/foundation/metrics/metric_recorder.h"

namespace sdk::privacy {

// ShouldRunFlow tests for these in this order for each resolver, so FirstRun hides the other two.
enum class FlowRunReason { FirstRun, NewPolicy, ExpiredPolicy };
enum class PrivacyDataPersistenceError {
  SerializationError,
  DeserializationError,
  FileReadException,
  FileWriteException
};

// The names follow the order of the enumerators. They end up as label values, so a rename changes
// what is recorded.
inline engine::EnumInfo DescribeEnum(FlowRunReason) {
  return {"FlowRunReason", {"FirstRun", "NewPolicy", "ExpiredPolicy"}};
}
inline engine::EnumInfo DescribeEnum(PrivacyDataPersistenceError) {
  return {"PrivacyDataPersistenceError",
          {"SerializationError", "DeserializationError", "FileReadException", "FileWriteException"}};
}

/// Each event is the value 1 of its own gauge.
class PrivacyServiceMetrics {
 public:
  explicit PrivacyServiceMetrics(IMetricRecorderFactory& factory)
      : flowStarted(factory.CreateGauge("sdk.privacy.privacy_flow_started")),
        flowCompleted(factory.CreateGauge("sdk.privacy.privacy_flow_completed")),
        managementOpened(factory.CreateGauge("sdk.privacy.consent_management_opened")),
        persistenceError(factory.CreateGauge("sdk.privacy.persistence_error")),
        providingFailure(factory.CreateGauge("sdk.privacy.user_trait_providing_failure")),
        resolvingFailure(factory.CreateGauge("sdk.privacy.policy_resolving_failure")) {}

  void RecordPrivacyFlowStarted(FlowRunReason reason) const {
    flowStarted->Record(1, {{"reason", engine::EnumName(reason)}});
  }
  void RecordPrivacyFlowCompleted() const { flowCompleted->Record(1); }
  void RecordConsentManagementOpened() const { managementOpened->Record(1); }
  void RecordPersistenceError(PrivacyDataPersistenceError error) const {
    persistenceError->Record(1, {{"cause", engine::EnumName(error)}});
  }
  void RecordUserTraitProvidingFailure(std::string_view provider) const {
    providingFailure->Record(1, {{"provider", provider}});
  }
  void RecordPolicyResolvingFailure(std::string_view resolver) const {
    resolvingFailure->Record(1, {{"resolver", resolver}});
  }

 private:
  // Shared, so a copy of this class records to the same gauges.
  std::shared_ptr<IMetricRecorder> flowStarted, flowCompleted, managementOpened, persistenceError, providingFailure,
      resolvingFailure;
};

}  // namespace sdk::privacy
