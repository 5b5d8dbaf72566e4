/*
 * Runs the privacy flow: it fetches a trait from each provider, has each resolver make a policy
 * from them, publishes the policies and writes them to disk. InitializeAsync must come first,
 * because it loads the stored record from which RunFlowIfNeededAsync decides whether to run at
 * all. Whichever of the two makes the policies ready sets the flag before it raises
 * PoliciesUpdated. The consent window later patches the same record in memory and stores it again.
 */
#include "sdk/privacy/privacy_service.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "sdk/foundation/types/reflection_utility.h"
#include "sdk/privacy/traits/provider_registry.h"

namespace sdk::privacy {
namespace {

using engine::TypeInfo;

/// Those of `types` that can be made.
template <class T>
std::vector<std::shared_ptr<T>> InstantiateSafely(const ReflectionUtility::Types& types, ILogger& logger) {
  std::vector<std::shared_ptr<T>> instances;
  for (const TypeInfo* type : types) {
    // The try is inside the loop, so a type that throws or yields no instance costs only itself.
    try {
      std::unique_ptr<T> instance = ReflectionUtility::CreateInstance<T>(type);
      if (!instance) throw std::invalid_argument("It has no constructor without parameters.");
      instances.push_back(std::move(instance));
    } catch (const std::exception&) {
      logger.LogError("Failed to instantiate " + type->name, std::current_exception());
    }
  }
  return instances;
}

PrivacyService::Providers CreateUserTraitProviders(const IConfigService& configService,
                                                   const std::shared_ptr<ILogger>& logger) {
  const auto config = configService.GetConfig<PrivacyConfig>();
  const auto types = DefaultUserTraitProviderRegistry(logger).SanitizeProviderList(config->UserTraitProviderTypes);
  return InstantiateSafely<IAnyUserTraitProvider>(types, *logger);
}

// Keeps the first resolver of each policy type and logs one error for each type that has several.
// With two resolvers for one type and a third for another, the first and third are kept and the
// error names the first two.
PrivacyService::Resolvers RemoveDuplicates(const PrivacyService::Resolvers& resolvers, ILogger& logger) {
  PrivacyService::Resolvers kept;
  engine::OrderedMap<const TypeInfo*, std::vector<std::string>> namesByPolicy;
  for (const auto& resolver : resolvers) {
    std::vector<std::string>& names = namesByPolicy[&resolver->PolicyType()];
    if (names.empty()) kept.push_back(resolver);
    names.push_back(ReflectionUtility::FullNameOf(*resolver));
  }
  for (const auto& [policyType, names] : namesByPolicy) {
    if (names.size() < 2) continue;
    logger.LogError("There are multiple resolvers for the same policy of type {}: {}", policyType->name,
                    engine::Join(names, ", "));
  }
  return kept;
}

PrivacyService::Resolvers CreatePolicyResolvers(ILogger& logger) {
  auto types = ReflectionUtility::GetImplementingTypes<IPolicyResolver>(TypeFilters::ExcludeGeneric);
  std::erase_if(types, [](const TypeInfo* type) { return !type->create; });
  return RemoveDuplicates(InstantiateSafely<IPolicyResolver>(types, logger), logger);
}

// Compares the dynamic type, so a policy of a derived class does not match its base.
bool IsExactly(const IPolicy& policy, const TypeInfo& type) { return typeid(policy) == *type.id; }

}  // namespace

PrivacyService::PrivacyService(const std::shared_ptr<IConfigService>& configService,
                               const std::shared_ptr<ILogger>& logger, std::shared_ptr<IFileSystem> fileSystem,
                               const std::shared_ptr<IMetricRecorderFactory>& recorderFactory)
    : PrivacyService(CreateUserTraitProviders(*configService, logger), CreatePolicyResolvers(*logger), logger,
                     std::move(fileSystem), *recorderFactory) {}

// Takes both lists as given: duplicates are removed only on the other constructor's way here. The
// cache copies _metrics, which must therefore stay declared before it.
PrivacyService::PrivacyService(Providers userTraitProviders, Resolvers policyResolvers,
                               const std::shared_ptr<ILogger>& logger, std::shared_ptr<IFileSystem> fileSystem,
                               IMetricRecorderFactory& recorderFactory)
    : _providers(std::move(userTraitProviders)),
      _policyResolvers(std::move(policyResolvers)),
      _logger(logger),
      _metrics(recorderFactory),
      cache(std::move(fileSystem), logger, _metrics) {}

// The reference points into the stored record and lasts until a flow or the consent window
// replaces that policy, so a caller must copy what it wants to keep, as Get does.
const IPolicy& PrivacyService::GetPolicy(const TypeInfo& policyType) const {
  if (!arePoliciesReady) throw std::logic_error("Policies are not ready.");
  const IPolicy* policy = FindPolicy(policyType);
  if (!policy) throw std::out_of_range("Cannot find policy of type " + policyType.name + ".");
  return *policy;
}

const IPolicy* PrivacyService::FindPolicy(const TypeInfo& policyType) const {
  const auto found = std::ranges::find_if(data.Policies, [&](const auto& p) { return IsExactly(*p, policyType); });
  return found == data.Policies.end() ? nullptr : found->get();
}

// The first provider of the ads trait decides: if it offers no management the result is null, even
// when a later provider would.
IAdsTailoringManagementProvider* PrivacyService::GetAdsTailoringConsentManagementProvider() const {
  for (const auto& provider : _providers) {
    if (auto* first = dynamic_cast<IUserTraitProvider<AdsTailoringConsentTrait>*>(provider.get())) {
      return dynamic_cast<IAdsTailoringManagementProvider*>(first);
    }
  }
  return nullptr;
}

// The flag is set only once a provider was found and loaded, and the list does not change
// afterwards, so the pointer is not null here.
bool PrivacyService::IsAdsTailoringConsentManagementRequired() const {
  return _adsTailoringManagementInitialized && GetAdsTailoringConsentManagementProvider()->IsManagementAvailable();
}

engine::Task<> PrivacyService::InitializeAsync() {
  data = co_await cache.GetPrivacyDataFromDisk();
  // FindPolicy dereferences the entries it passes, so null ones must go before it is called.
  // Policies whose resolver is gone are dropped too, and the next write leaves them out of the
  // file.
  std::erase_if(data.Policies, [this](const auto& policy) { return !policy || !HasResolver(*policy); });

  if (IAdsTailoringManagementProvider* provider = GetAdsTailoringConsentManagementProvider()) {
    try {
      co_await provider->LoadManagementRequirementAsync();
      _adsTailoringManagementInitialized = true;
    } catch (const std::exception&) {
      _logger->LogError("Failed to initialize IAdsTailoringManagementProvider", std::current_exception());
    }
  }

  // When a flow is due the policies stay unready; RunFlowInternal then sets the flag and raises
  // the event.
  if (!ShouldRunFlow()) {
    arePoliciesReady = true;
    InvokePoliciesUpdated();
  }
}

bool PrivacyService::HasResolver(const IPolicy& policy) const {
  return std::ranges::any_of(_policyResolvers, [&](const auto& r) { return IsExactly(policy, r->PolicyType()); });
}

// Stops at the first reason found. With no resolvers there is nothing to decide and no flow runs,
// even on a first launch.
std::optional<FlowRunReason> PrivacyService::ShouldRunFlow() const {
  for (const auto& resolver : _policyResolvers) {
    if (!data.FirstRunCompleted) return FlowRunReason::FirstRun;
    const IPolicy* policy = FindPolicy(resolver->PolicyType());
    if (!policy) return FlowRunReason::NewPolicy;
    if (resolver->IsAnyExpired(*policy)) return FlowRunReason::ExpiredPolicy;
  }
  return std::nullopt;
}

engine::Task<> PrivacyService::RunFlowIfNeededAsync() {
  const std::optional<FlowRunReason> reason = ShouldRunFlow();
  return reason ? RunFlowInternal(*reason) : engine::CompletedTask();
}

engine::Task<> PrivacyService::RunFlowInternal(FlowRunReason reason) {
  _metrics.RecordPrivacyFlowStarted(reason);
  const auto context = std::make_shared<FlowContext>();
  const engine::Task<> fetching = FetchUserTraitsFromProviders(context);
  co_await fetching;
  CreateAndResolvePolicies(*context);
  // Both are set before the event, so a handler can already call Get. The write comes after, so
  // the stored record has FirstRunCompleted set.
  data.FirstRunCompleted = arePoliciesReady = true;
  InvokePoliciesUpdated();
  const engine::Task<> writing = cache.WritePrivacyDataToDisk(data);
  co_await writing;
  _metrics.RecordPrivacyFlowCompleted();
}

// Each provider is awaited before the next starts, so a later one can read what earlier ones
// added: the tracking provider needs the age this way. A failed provider leaves its trait out of
// the context and the loop goes on.
engine::Task<> PrivacyService::FetchUserTraitsFromProviders(std::shared_ptr<FlowContext> context) {
  for (const auto& provider : _providers) {
    try {
      const engine::Task<> fetching = provider->FetchUserTraitAsync(context);
      co_await fetching;
      std::shared_ptr<const IUserTrait> trait = provider->AnyUserTrait();
      if (!trait) throw std::runtime_error("Fetched user trait was null.");
      context->Add(std::move(trait));
    } catch (const std::exception&) {
      // A flow that the exit cuts short must not store defaults in place of an answer that was never given.
      engine::ExitToken().ThrowIfCancelled();
      _metrics.RecordUserTraitProvidingFailure(ReflectionUtility::SimpleNameOf(*provider));
      _logger->LogError("Error while fetching user trait using " + ReflectionUtility::FullNameOf(*provider),
                        std::current_exception());
    }
  }
}

// Makes the whole set anew, even when a single policy had expired. A resolver that throws gets a
// default policy in its place, so the others are still resolved.
void PrivacyService::CreateAndResolvePolicies(const FlowContext& context) {
  data.Policies.clear();
  for (const auto& resolver : _policyResolvers) {
    try {
      data.Policies.push_back(resolver->ResolveAny(context));
    } catch (const std::exception&) {
      _metrics.RecordPolicyResolvingFailure(ReflectionUtility::SimpleNameOf(*resolver));
      _logger->LogError(fmt::format("Failed to resolve policy using {0}, will be using default values.",
                                    ReflectionUtility::FullNameOf(*resolver)),
                        std::current_exception());
      AddDefaultPolicy(resolver->PolicyType());
    }
  }
}

// A type that cannot be created leaves a gap in the record; the next launch finds no such policy
// and ShouldRunFlow returns NewPolicy.
void PrivacyService::AddDefaultPolicy(const TypeInfo& policyType) {
  if (std::unique_ptr<IPolicy> policy = policyType.Create<IPolicy>()) {
    data.Policies.push_back(std::move(policy));
  } else {
    _logger->LogError("Cannot create default policy of type {}. The privacy flow will run again next session.",
                      policyType.name);
  }
}

engine::Task<> PrivacyService::ShowAdsTailoringConsentManagementWindowAsync() {
  if (!IsAdsTailoringConsentManagementRequired()) {
    throw std::logic_error("Ads tailoring consent management is not required.");
  }
  IAdsTailoringManagementProvider& provider = *GetAdsTailoringConsentManagementProvider();
  // A window that fails leaves the policies and the file as they were, raises no event, and lets
  // the task end normally.
  try {
    _metrics.RecordConsentManagementOpened();
    co_await provider.ShowManagementWindowAsync();
  } catch (const std::exception&) {
    _logger->LogError("Exception while showing management window", std::current_exception());
    co_return;
  }
  UpdatePoliciesAfterConsentManagement(*provider.UserTrait());
  InvokePoliciesUpdated();
  const engine::Task<> writing = cache.WritePrivacyDataToDisk(data);
  co_await writing;
}

// Patches the policies held in memory without running the providers again. Where a resolver does
// not support management, its policy stays as the last flow made it.
void PrivacyService::UpdatePoliciesAfterConsentManagement(const AdsTailoringConsentTrait& newConsent) {
  for (const auto& resolver : _policyResolvers) {
    const auto* updater = dynamic_cast<const ISupportsAdsTailoringManagement*>(resolver.get());
    for (std::shared_ptr<const IPolicy>& policy : data.Policies) {
      if (updater && IsExactly(*policy, resolver->PolicyType())) policy = updater->UpdateAnyPolicy(*policy, newConsent);
    }
  }
}

// An exception from a handler stops here; otherwise it would keep the callers from writing the
// record to disk.
void PrivacyService::InvokePoliciesUpdated() {
  try {
    PoliciesUpdated.Raise();
  } catch (const std::exception&) {
    _logger->LogError("Error invoking PoliciesUpdated", std::current_exception());
  }
}

}  // namespace sdk::privacy
