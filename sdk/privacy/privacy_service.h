#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "sdk/configuration/config.h"
#include "sdk/privacy/contracts/policy_resolver.h"
#include "sdk/privacy/contracts/trait_provider.h"
#include "sdk/privacy/privacy_data_cache.h"
#include "sdk/privacy/privacy_service_interface.h"

namespace sdk::privacy {

/// Asks the trait providers about the user, lets each module's resolver make its policy from the answers, and stores
/// the policies. That flow runs again only for a policy that is new or has expired.
class PrivacyService final : public IPrivacyService, public engine::Tracked {
 public:
  using Providers = std::vector<std::shared_ptr<IAnyUserTraitProvider>>;
  using Resolvers = std::vector<std::shared_ptr<IPolicyResolver>>;

  /// With the configured or default providers, and every registered resolver.
  PrivacyService(const std::shared_ptr<IConfigService>& configService, const std::shared_ptr<ILogger>& logger,
                 std::shared_ptr<IFileSystem> fileSystem,
                 const std::shared_ptr<IMetricRecorderFactory>& recorderFactory);
  PrivacyService(Providers userTraitProviders, Resolvers policyResolvers, const std::shared_ptr<ILogger>& logger,
                 std::shared_ptr<IFileSystem> fileSystem, IMetricRecorderFactory& recorderFactory);

  bool ArePoliciesReady() const override { return arePoliciesReady; }
  bool IsAdsTailoringConsentManagementRequired() const override;
  engine::Task<> InitializeAsync() override;
  engine::Task<> RunFlowIfNeededAsync() override;
  engine::Task<> ShowAdsTailoringConsentManagementWindowAsync() override;

 private:
  const IPolicy& GetPolicy(const engine::TypeInfo& policyType) const override;
  const IPolicy* FindPolicy(const engine::TypeInfo& policyType) const;
  /// Null when the user cannot change that consent later.
  IAdsTailoringManagementProvider* GetAdsTailoringConsentManagementProvider() const;

  bool HasResolver(const IPolicy& policy) const;
  std::optional<FlowRunReason> ShouldRunFlow() const;
  engine::Task<> RunFlowInternal(FlowRunReason reason);
  engine::Task<> FetchUserTraitsFromProviders(std::shared_ptr<FlowContext> context);
  void CreateAndResolvePolicies(const FlowContext& context);
  void AddDefaultPolicy(const engine::TypeInfo& policyType);
  void UpdatePoliciesAfterConsentManagement(const AdsTailoringConsentTrait& newConsent);
  void InvokePoliciesUpdated();

  Providers _providers;
  Resolvers _policyResolvers;
  std::shared_ptr<ILogger> _logger;
  PrivacyServiceMetrics _metrics;
  PrivacyDataCache cache;
  SerializedPrivacyData data;
  bool _adsTailoringManagementInitialized = false;
  bool arePoliciesReady = false;
};

}  // namespace sdk::privacy
