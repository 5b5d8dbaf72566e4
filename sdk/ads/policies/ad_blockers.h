#pragma once

#include <optional>
#include <string>

#include "sdk/ads/contracts/ad_types.h"
#include "sdk/ads/policies/ad_policies.h"

namespace sdk::ads {

/// Says whether an ad may load or show at this moment. Main thread only.
class IAdBlocker {
 public:
  virtual ~IAdBlocker() = default;

  virtual bool IsAdTypeAllowed(AdType type) const = 0;
  virtual bool CanPreloadAd(AdType type) const = 0;
  virtual bool CanShowAd(AdType type) const = 0;
  virtual std::string CreateCannotShowAdMessage(AdType type) const = 0;
  virtual AdCapResult GetAdCapReached(AdType type) const = 0;
};

/// Applies a table of policies, and refuses everything until it has one.
class PolicyAdBlocker final : public IAdBlocker {
 public:
  explicit PolicyAdBlocker(const IGameState& gameState) : gameState(gameState) {}

  void SetPolicies(AdPolicies table) { policies = std::move(table); }

  bool IsAdTypeAllowed(AdType type) const override;
  bool CanPreloadAd(AdType type) const override { return Allows(type, &AdPolicyGroup::CanPreloadPolicies); }
  bool CanShowAd(AdType type) const override { return Allows(type, &AdPolicyGroup::CanShowPolicies); }
  /// The rules that refuse now, one a line, whether or not policies are in use.
  std::string CreateCannotShowAdMessage(AdType type) const override;
  AdCapResult GetAdCapReached(AdType type) const override;

 private:
  const AdPolicyGroup* FindGroup(AdType type) const;
  /// Null when nothing restricts the type.
  const AdPolicyGroup* GroupInUse(AdType type) const;
  bool Allows(AdType type, AdPolicyGroup::Policies AdPolicyGroup::*rules) const;

  const IGameState& gameState;
  std::optional<AdPolicies> policies;
};

/// One switch for all types.
class ManualAdBlocker final : public IAdBlocker {
 public:
  explicit ManualAdBlocker(bool areAdsAllowed) : AreAdsAllowed(areAdsAllowed) {}

  bool IsAdTypeAllowed(AdType) const override { return AreAdsAllowed; }
  bool CanPreloadAd(AdType) const override { return AreAdsAllowed; }
  bool CanShowAd(AdType) const override { return AreAdsAllowed; }
  std::string CreateCannotShowAdMessage(AdType) const override { return "Ads are blocked."; }
  AdCapResult GetAdCapReached(AdType) const override { return {}; }

  bool AreAdsAllowed;
};

/// A blocker as one format sees it.
class TypedAdBlocker {
 public:
  TypedAdBlocker(const IAdBlocker& adBlocker, AdType adType) : adBlocker(adBlocker), adType(adType) {}

  bool IsAdAllowed() const { return adBlocker.IsAdTypeAllowed(adType); }
  bool CanPreloadAd() const { return adBlocker.CanPreloadAd(adType); }
  bool CanShowAd() const { return adBlocker.CanShowAd(adType); }
  std::string CreateCannotShowAdMessage() const { return adBlocker.CreateCannotShowAdMessage(adType); }
  AdCapResult GetAdCapReached() const { return adBlocker.GetAdCapReached(adType); }

 private:
  const IAdBlocker& adBlocker;
  AdType adType;
};

}  // namespace sdk::ads
