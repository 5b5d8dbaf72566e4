#pragma once

#include <string>

#include "engine/core/event.h"
#include "engine/scene/component.h"
#include "sdk/services/ad_records.h"

namespace game {

/// Asks for test ads, which pass the same gates as any other, and logs each reward.
class AdsTester final : public engine::Component {
 public:
  static void Describe(engine::Type<AdsTester>& type);

  void PlayRV();
  void PlayIS();

 private:
  void OnStart() override;
  void DebugRV(const sdk::VideoAdReward& reward, const sdk::AdInfo& info) const;
};

/// What a feature package needs of rewarded videos. Main thread only.
class IRewardedVideoService {
 public:
  virtual ~IRewardedVideoService() = default;

  virtual bool IsRewardedVideoAdAvailable() const = 0;
  virtual bool IsRewardedVideoAdShowing() const = 0;
  virtual void InformAdVideoSuggested(const std::string& placement) = 0;
  virtual bool ShowRewardedVideo(const std::string& placement) = 0;

  /// With the placement, and the reward's amount and name.
  engine::Event<std::string, int, std::string> OnRewardedVideoAdRewarded;
  engine::Event<bool> OnRewardedVideoAdShowingChanged;
  engine::Event<bool> OnRewardedVideoAvailabilityChanged;
};

/// A simulation that always has a video, and plays all of it within the call.
class RewardedVideoService final : public IRewardedVideoService {
 public:
  bool IsRewardedVideoAdAvailable() const override { return true; }
  bool IsRewardedVideoAdShowing() const override { return false; }
  void InformAdVideoSuggested(const std::string& placement) override { OnRewardedVideoAdSuggested.Raise(placement); }
  bool ShowRewardedVideo(const std::string& placement) override;

  std::string CurrentRewardedVideoAdPlacement;
  // Each with the placement.
  engine::Event<std::string> OnRewardedVideoAdSuggested, OnRewardedVideoAdStarted, OnRewardedVideoAdOpened,
      OnRewardedVideoAdClicked, OnRewardedVideoAdClosed, OnRewardedVideoAdShowFailed;
};

}  // namespace game
