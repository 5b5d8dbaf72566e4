#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/tasks/task.h"

namespace sdk {
class IConfigService;
}
namespace sdk::privacy {
class IPrivacyService;
}

namespace sdk::ads {

class IExternalAnalytics;

/// Starts the mediation once, if the privacy policy allows it, and keeps its consent flag current. Main thread only.
class MaxInitializer final : public engine::Tracked {
 public:
  MaxInitializer(std::shared_ptr<IExternalAnalytics> externalAnalytics, std::shared_ptr<IConfigService> configService,
                 std::shared_ptr<privacy::IPrivacyService> privacyService);

  /// Only the first call does anything, or waits. It fails if the privacy policies are not ready.
  engine::Task<> Initialize();
  /// The policy has kept the mediation from starting, for the rest of the process.
  bool IsRefused() const { return isRefused; }

 private:
  void BindUserConsent();
  void OnPoliciesUpdated() const;
  std::vector<std::string> GetAllAdIds() const;
  engine::Task<> DoInitializeMaxSdk(std::string userId);

  std::shared_ptr<IExternalAnalytics> _externalAnalytics;
  std::shared_ptr<IConfigService> _configService;
  std::shared_ptr<privacy::IPrivacyService> _privacyService;
  bool _initializeCalledOnce = false;
  bool isRefused = false;
};

}  // namespace sdk::ads
