#pragma once

#include <memory>
#include <optional>

#include "sdk/foundation/files/file_system.h"
#include "sdk/foundation/logging/logger.h"
#include "sdk/privacy/contracts/trait_provider.h"
#include "sdk/privacy/ump/google_upm_android.h"

namespace sdk::privacy {

/// Takes the ads-tailoring consent from the consent platform. It remembers in a file whether the user may change that
/// consent, so that later launches need not wait for the platform.
class GoogleUmpAdsTailoringConsentTraitProvider final : public IAdsTailoringManagementProvider, public engine::Tracked {
 public:
  GoogleUmpAdsTailoringConsentTraitProvider();

  std::shared_ptr<const AdsTailoringConsentTrait> UserTrait() const override { return trait; }
  bool IsManagementAvailable() const override { return isManagementAvailable; }

  engine::Task<> FetchUserTraitAsync(std::shared_ptr<const IFlowContext> context) override;
  engine::Task<> LoadManagementRequirementAsync() override;
  engine::Task<> ShowManagementWindowAsync() override;

 private:
  engine::Task<> InitializePlatformIfNeeded();
  engine::Task<> StartInitializingPlatformIfNeeded();
  engine::Task<> RequestAndCacheConsentManagementRequirement();
  engine::Task<bool> TrySetConsentManagementRequirementFromCache();
  engine::Task<> CacheConsentManagementRequirement();
  AdsTailoringConsentStatus ProcessTcfConsents() const;
  void SetTrait(AdsTailoringConsentStatus status) { trait = std::make_shared<AdsTailoringConsentTrait>(status); }

  std::shared_ptr<ILogger> _logger;
  std::shared_ptr<IFileSystem> _fileSystem;
  GoogleUmpMetrics _metrics;
  GoogleUpmAndroid _platform;
  std::shared_ptr<const AdsTailoringConsentTrait> trait;
  bool isManagementAvailable = false;
  bool _managementRequirementRequestedThisSession = false;
  /// In real seconds.
  std::optional<double> _lastInitializationAttempt;
};

}  // namespace sdk::privacy
