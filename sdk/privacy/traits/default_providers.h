#pragma once

#include <memory>

#include "sdk/foundation/app/application_info.h"
#include "sdk/privacy/contracts/trait_provider.h"

// The providers that serve a trait when no other is registered for it.
namespace sdk::privacy {

/// The game does not ask for the user's age.
class FallbackUserAgeTraitProvider final : public IUserTraitProvider<UserAgeTrait> {
 public:
  std::shared_ptr<const UserAgeTrait> UserTrait() const override { return std::make_shared<UserAgeTrait>(65); }
  engine::Task<> FetchUserTraitAsync(std::shared_ptr<const IFlowContext>) override { return engine::CompletedTask(); }
};

class FallbackAdsTailoringConsentProvider final : public IUserTraitProvider<AdsTailoringConsentTrait> {
 public:
  std::shared_ptr<const AdsTailoringConsentTrait> UserTrait() const override {
    return std::make_shared<AdsTailoringConsentTrait>(AdsTailoringConsentStatus::Granted);
  }
  engine::Task<> FetchUserTraitAsync(std::shared_ptr<const IFlowContext>) override { return engine::CompletedTask(); }
};

class UserRegionTraitProvider final : public IUserTraitProvider<UserRegionTrait> {
 public:
  std::shared_ptr<const UserRegionTrait> UserTrait() const override { return trait; }
  engine::Task<> FetchUserTraitAsync(std::shared_ptr<const IFlowContext>) override {
    trait = std::make_shared<UserRegionTrait>(ApplicationInfo::RegionInfo());
    return engine::CompletedTask();
  }

 private:
  std::shared_ptr<const UserRegionTrait> trait;
};

/// Whether the device allows tracking by its advertising id. A minor never does.
class TrackingConsentTraitProvider final : public IUserTraitProvider<TrackingConsentTrait>, public engine::Tracked {
 public:
  std::shared_ptr<const TrackingConsentTrait> UserTrait() const override { return trait; }
  engine::Task<> FetchUserTraitAsync(std::shared_ptr<const IFlowContext> context) override;

 private:
  std::shared_ptr<const TrackingConsentTrait> trait;
};

}  // namespace sdk::privacy
