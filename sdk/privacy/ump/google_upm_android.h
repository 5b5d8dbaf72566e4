#pragma once

#include <memory>
#include <string>

#include "engine/core/tasks/task.h"
#include "engine/data/type.h"
#include "sdk/configuration/config_handle.h"
#include "sdk/foundation/metrics/metric_recorder.h"

namespace sdk::privacy {

struct GoogleUmpConfig {
  static constexpr std::string_view kConfigId = "sdk-google-ump";
  static void Describe(engine::Type<GoogleUmpConfig>& type);

  int InitializationTimeoutSeconds = 4;
};

struct GoogleUmpMetrics {
  explicit GoogleUmpMetrics(IMetricRecorderFactory& factory)
      : initTimeout(factory.CreateGauge("sdk.google-ump.init-timeout")),
        collectionNotRequired(factory.CreateGauge("sdk.google-ump.region_consent_collection_not_required")) {}

  std::shared_ptr<IMetricRecorder> initTimeout;
  std::shared_ptr<IMetricRecorder> collectionNotRequired;
};

enum class ConsentRequirement { Unknown, Required, NotRequired };

/// The consent platform as the provider needs it. Main thread only. Its tasks log the platform's failures and end
/// normally.
class GoogleUpmAndroid final : public engine::Tracked {
 public:
  GoogleUpmAndroid(GoogleUmpMetrics metrics, std::shared_ptr<IConfigHandle<GoogleUmpConfig>> configHandle)
      : _metrics(std::move(metrics)), _configHandle(std::move(configHandle)) {}

  /// An update has succeeded within the time limit; one that answers later does not count.
  bool Initialized() const { return initialized; }
  engine::Task<> Initialize();

  bool HasCollectedConsent() const;
  /// One digit for each purpose; empty before the user has answered.
  std::string GetVendorConsents() const;
  ConsentRequirement GetConsentCollectionRequirement() const;
  bool IsConsentManagementRequired() const { return GetConsentCollectionRequirement() == ConsentRequirement::Required; }

  engine::Task<> CollectConsent();
  engine::Task<> OpenConsentManagement();

 private:
  GoogleUmpMetrics _metrics;
  std::shared_ptr<IConfigHandle<GoogleUmpConfig>> _configHandle;
  bool initialized = false;
};

}  // namespace sdk::privacy
