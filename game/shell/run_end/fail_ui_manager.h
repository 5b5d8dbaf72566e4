#pragma once

#include <string_view>

#include "engine/core/math.h"
#include "engine/scene/single_instance.h"

namespace engine::ui {
class Text;
}  // namespace engine::ui

namespace game {

class AmmoRewardMultiplier;
class RVTicketButton;
class TurretSO;
class UpgradePopup;

/// The screen at the end of a run, won or lost. It pays the run's tokens, multiplied for a rewarded video, hands over a
/// dropped turret and returns to the menu.
class FailUIManager final : public engine::SingleInstance<FailUIManager> {
 public:
  static constexpr std::string_view PlacementName = "Token_Multiplier_RV";

  static void Describe(engine::Type<FailUIManager>& type);

  void ActivateFailUI(bool waveWon, bool turretDropped);
  /// The two payouts. Each run is paid once: a later call does nothing.
  void EarnCoin();
  void EarnCoinWithRV();
  /// After the tutorial's first run, raises the run's tokens to the price of the first upgrades.
  static void CheckOnboardingEarnings();

  /// The chest's turret, or null when it dropped tokens. Until the payout grants it, it is kept in the preferences
  /// under `kPendingTurretDropKey`, so that a run whose last screens the app did not survive still grants it once.
  void SetTurretToDrop(TurretSO* turret);

  static constexpr std::string_view kPendingTurretDropKey = "PendingTurretDrop";

  engine::Ref<TurretSO> turretToDrop;

 private:
  /// The three places that show one kind of token.
  struct TokenTexts {
    static void Describe(engine::Type<TokenTexts>& type);

    void Show(int count, int factor) const;

    engine::Ref<engine::ui::Text> text;
    engine::Ref<engine::ui::Text> withRVText;
    engine::Ref<engine::ui::Text> withoutRVText;
  };

  /// The run's tokens as the payout counts them.
  struct RunTokens {
    int damage = 0;
    int fireRate = 0;
    int health = 0;
  };
  static RunTokens PaidTokens();
  /// Whether the payout pays any token, so that multiplying it is worth a ticket or a video.
  static bool PaysAnything();

  void OnCreateInstance() override;
  void OnStart() override;

  void ShowOutcome(bool waveWon, bool turretDropped);
  void ShowTokens(bool offersMultiplier);
  void ShowDroppedTurret(bool waveWon);
  void PayOut(int factor, std::string_view itemType);
  /// The run's tokens and turret into the balances and the inventory, in one commit.
  void Grant(int factor, std::string_view itemType);
  /// Pays, as without a video, a run that ended without its payout: the app died on its last screens.
  void PayUnpaidRun();
  /// Sends icons of each kind of token that the run gained from its tile to its balance.
  void FlyTokensToBalances() const;

  engine::Ref<AmmoRewardMultiplier> EoLMult;
  engine::Ref<engine::Object> failWindow;
  TokenTexts tokenDamage;
  TokenTexts tokenFireRate;
  TokenTexts tokenHealth;
  engine::Ref<engine::Object> DefaultRVButton;
  engine::Ref<engine::Object> MultiplierRVButton;
  engine::Ref<engine::ui::Text> bannerText;
  engine::Ref<engine::Object> FailBanner;
  engine::Ref<engine::Object> WinBanner;
  engine::Ref<engine::Object> FailBG;
  engine::Ref<engine::Object> WinBG;
  engine::Ref<engine::ui::Text> rewardsTMP;
  engine::Color green;
  engine::Color red;
  engine::Ref<UpgradePopup> InfoPopup;
  engine::Ref<engine::Object> TokenRewardsLayout;
  engine::Ref<engine::Object> WINRewardsPosition;
  engine::Ref<engine::Object> FAIlRewardsPosition;
  engine::Ref<RVTicketButton> ticketButton;

  /// Whether the gauge sets the multiplier. It is read once, because it chooses the screen's controls.
  bool NewTokenMultiplierRV = false;
  int multiplier = 2;
  bool payoutDue = false;
};

}  // namespace game
