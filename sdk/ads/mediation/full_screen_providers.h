/*
 * Declares one template that serves both rewarded and interstitial ads. The contract it is
 * instantiated with supplies the public interface, while the shared start and load steps come from
 * `MediatedProvider`. The private handlers take what the mediation reports about an ad after the
 * load.
 */
#pragma once

#include <string>

#include "sdk/ads/mediation/mediated_provider.h"

namespace sdk::ads {

/// A revenue that the mediation does not know is reported as 0, with the precision "error".
AdRevenueData CreateAdRevenueData(const platform::MediatedAd& ad);

/// Rewarded or interstitial ads from the mediation.
template <class Contract>
class MediatedFullScreenProvider final : public Contract, public MediatedProvider {
 public:
  explicit MediatedFullScreenProvider(const MediationContext& context);

  engine::Task<> InitializeAsync() override;
  bool CanShowAd(const std::string& adUnitId) const override;
  void ShowAd(const std::string& adUnitId, const std::string& placementName) override;
  engine::Task<bool> LoadAdAsync(std::string adUnitId) override;

 private:
  // Compares exact types, so a contract that merely derives from `IRewardedAdProvider` would count
  // as not rewarded.
  static constexpr bool kIsRewarded = std::is_same_v<Contract, IRewardedAdProvider>;

  void OnDisplayed(const platform::MediatedAd& ad);
  void OnDisplayFailed(const platform::MediationError& error, const platform::MediatedAd& ad);
  void OnClicked(const platform::MediatedAd& ad);
  void OnRevenuePaid(const platform::MediatedAd& ad);
  void OnHidden(const platform::MediatedAd& ad);
};

using ApplovinMaxRewardedAdProvider = MediatedFullScreenProvider<IRewardedAdProvider>;
using ApplovinMaxInterstitialAdProvider = MediatedFullScreenProvider<IInterstitialAdProvider>;

// The member bodies are not in this header, so a further contract needs its own explicit
// instantiation beside them, or it fails to link.
extern template class MediatedFullScreenProvider<IRewardedAdProvider>;
extern template class MediatedFullScreenProvider<IInterstitialAdProvider>;

}  // namespace sdk::ads
