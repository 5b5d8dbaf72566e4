/*
 * Shows a run's outcome and pays its tokens and dropped turret once. ActivateFailUI arms the
 * payout and fills the window; EarnCoin or EarnCoinWithRV then goes through PayOut, which disarms
 * it, and Grant, which moves everything into the balances and inventory and commits the save. The
 * run's token counts live in the saved progression and a pending turret's name in the preferences,
 * so OnStart can pay a run whose payout never happened. The multiplier is either fixed at creation
 * or read from the gauge at the time of the reward.
 */
#include "game/shell/run_end/fail_ui_manager.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/ui/rectangle.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/currencies/animated_currency_manager.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/inventory/single_turret_3d_preview_manager.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/meta/upgrades/upgrade_popup.h"
#include "game/run/balancing/dvr.h"
#include "game/run/combat/turrets/turret_manager.h"
#include "game/run/combat/turrets/turret_so.h"
#include "game/run/flow/state_transition_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/ads/rv_ticket_button.h"
#include "game/shell/run_end/ammo_reward_multiplier.h"
#include "platform/preferences.h"
#include "sdk/core/scene/data_bank/scriptable_data.h"
#include "sdk/services/tracking/analytics.h"

namespace game {
namespace {

/// The tutorial's step at the end of the first run.
constexpr int kFirstPayoutStep = 7;

/// The turret whose `ToString` is `name`.
std::optional<TurretType> TurretNamed(std::string_view name) {
  // Tries each pair of model and rarity and compares its text. The search covers all turrets only
  // while VIP and Legendary are the last values of their enums, so a value added after them would
  // not be found.
  for (int model = 0; model <= static_cast<int>(Model::VIP); ++model) {
    for (int rarity = 0; rarity <= static_cast<int>(Rarity::Legendary); ++rarity) {
      const TurretType type{static_cast<Model>(model), static_cast<Rarity>(rarity)};
      if (type.ToString() == name) return type;
    }
  }
  return std::nullopt;
}

}  // namespace

void FailUIManager::TokenTexts::Describe(engine::Type<TokenTexts>& type) {
  type.Field("text", &TokenTexts::text);
  type.Field("withRVText", &TokenTexts::withRVText);
  type.Field("withoutRVText", &TokenTexts::withoutRVText);
}

// For a count of 40 and a factor of 3 the texts show +40, +120 and a plain 40. The product uses
// the same multiplication as Grant.
void FailUIManager::TokenTexts::Show(int count, int factor) const {
  text->SetText(fmt::format("+{}", count));
  withRVText->SetText(fmt::format("+{}", engine::SaturatingMultiply(count, factor)));
  withoutRVText->SetText(engine::NumberText(count));
}

void FailUIManager::Describe(engine::Type<FailUIManager>& type) {
  type.Field("EoLMult", &FailUIManager::EoLMult);
  type.Field("failWindow", &FailUIManager::failWindow);
  type.Field("tokenDamage", &FailUIManager::tokenDamage);
  type.Field("tokenFireRate", &FailUIManager::tokenFireRate);
  type.Field("tokenHealth", &FailUIManager::tokenHealth);
  type.Field("DefaultRVButton", &FailUIManager::DefaultRVButton);
  type.Field("MultiplierRVButton", &FailUIManager::MultiplierRVButton);
  type.Field("bannerText", &FailUIManager::bannerText);
  type.Field("FailBanner", &FailUIManager::FailBanner);
  type.Field("WinBanner", &FailUIManager::WinBanner);
  type.Field("FailBG", &FailUIManager::FailBG);
  type.Field("WinBG", &FailUIManager::WinBG);
  type.Field("rewardsTMP", &FailUIManager::rewardsTMP);
  type.Field("green", &FailUIManager::green);
  type.Field("red", &FailUIManager::red);
  type.Field("InfoPopup", &FailUIManager::InfoPopup);
  type.Field("TokenRewardsLayout", &FailUIManager::TokenRewardsLayout);
  type.Field("WINRewardsPosition", &FailUIManager::WINRewardsPosition);
  type.Field("FAIlRewardsPosition", &FailUIManager::FAIlRewardsPosition);
  type.Field("ticketButton", &FailUIManager::ticketButton);
  type.Operation("EarnCoin", &FailUIManager::EarnCoin);
}

void FailUIManager::OnCreateInstance() {
  NewTokenMultiplierRV = DVR::NEW_TOKEN_MULTIPLIER_RV();
  DefaultRVButton->SetActive(!NewTokenMultiplierRV);
  MultiplierRVButton->SetActive(NewTokenMultiplierRV);
  // A configured value below 1 would shrink or cancel the reward, so the factor is at least 1.
  // With the gauge, EarnCoinWithRV sets it instead.
  if (!NewTokenMultiplierRV) multiplier = std::max(DVR::EOL_MULTIPLIER_RV_VALUE(), 1);
}

void FailUIManager::OnStart() {
  failWindow->SetActive(false);
  ticketButton->Initialize(PlacementName, [this] { EarnCoinWithRV(); });
  // Runs at startup, without the window: the payout goes straight to Grant, with no flying icons
  // and no change of state.
  PayUnpaidRun();
}

// Keeps the field and the stored name in step. Passing null clears both, which is also how Grant
// marks the drop as handed over.
void FailUIManager::SetTurretToDrop(TurretSO* turret) {
  turretToDrop = turret;
  platform::Preferences& preferences = platform::GetPreferences();
  if (turret) {
    preferences.SetString(kPendingTurretDropKey, turret->type.ToString());
  } else {
    preferences.DeleteKey(kPendingTurretDropKey);
  }
}

void FailUIManager::PayUnpaidRun() {
  const SaveContainer::Progression& run = Progress();
  // A run still in progress is not owed anything yet. Its counts and any stored turret name stay
  // as they are.
  if (run.IsInGame()) return;
  TurretSO* drop = nullptr;
  if (const std::string saved = platform::GetPreferences().GetString(kPendingTurretDropKey); !saved.empty()) {
    const std::optional<TurretType> type = TurretNamed(saved);
    drop = type ? References().turretManager->Definition(*type) : nullptr;
    // A stored name that matches no turret is logged and treated as no drop, so the tokens are
    // still paid.
    if (!drop) engine::Log::Warning("preferences.json: {} names no turret: {}", kPendingTurretDropKey, saved);
  }
  // Looks at the counts as earned, without the tutorial's top-up. The top-up alone therefore does
  // not trigger a payment, though Grant applies it once one is made.
  const bool tokensDue =
      run.tokenDamage_CurrentRun > 0 || run.tokenFireRate_CurrentRun > 0 || run.tokenHealth_CurrentRun > 0;
  if (!tokensDue && !drop) {
    // Nothing is owed, so a leftover name that could not be resolved is removed here and the
    // warning does not return at the next start.
    SetTurretToDrop(nullptr);
    return;
  }
  engine::Log::Info("The last run ended without its payout: paying it now.");
  // Sets the field directly, since the preferences already hold this name. Grant clears both.
  turretToDrop = drop;
  Grant(1, "gameplay");
}

void FailUIManager::ActivateFailUI(bool waveWon, bool turretDropped) {
  // Arms PayOut for one call. Without this, both payout buttons do nothing.
  payoutDue = true;
  ShowOutcome(waveWon, turretDropped);
  // A run that earned nothing has nothing to multiply: a ticket or a video would buy nothing.
  const bool offersMultiplier = PaysAnything();
  ticketButton->GetObject().SetActive(offersMultiplier);
  if (offersMultiplier) sdk::Analytics::RewardedAdSuggested(PlacementName);
  ShowTokens(offersMultiplier);
  ShowDroppedTurret(waveWon);
  failWindow->SetActive(true);
}

void FailUIManager::ShowOutcome(bool waveWon, bool turretDropped) {
  FailBanner->SetActive(!waveWon);
  FailBG->SetActive(!waveWon);
  WinBanner->SetActive(waveWon);
  WinBG->SetActive(waveWon);
  // Only a won run with a turret uses the win position. A won run whose chest held tokens places
  // the rewards where a lost run does.
  const engine::Object& place = waveWon && turretDropped ? *WINRewardsPosition : *FAIlRewardsPosition;
  TokenRewardsLayout->SetPosition(place.Position());
  rewardsTMP->SetColor(waveWon ? green : red);
  bannerText->SetText(waveWon ? "Chapter Completed!" : "Fail");
}

void FailUIManager::ShowTokens(bool offersMultiplier) {
  const SaveContainer::Progression& run = Progress();
  tokenDamage.Show(run.tokenDamage_CurrentRun, multiplier);
  tokenFireRate.Show(run.tokenFireRate_CurrentRun, multiplier);
  tokenHealth.Show(run.tokenHealth_CurrentRun, multiplier);
  if (!NewTokenMultiplierRV || !offersMultiplier) return;

  // The base amounts are written before the gauge is shown, so its first refresh already works
  // with this run's tokens.
  EoLMult->baseAmountDamage->SetValue(run.tokenDamage_CurrentRun);
  EoLMult->baseAmountFireRate->SetValue(run.tokenFireRate_CurrentRun);
  EoLMult->baseAmountHealth->SetValue(run.tokenHealth_CurrentRun);
  StartRoutine(EoLMult->ShowAndWaitForClaim());
}

void FailUIManager::ShowDroppedTurret(bool waveWon) {
  // A lost run gives up the turret here, before Grant could hand it over.
  if (!waveWon) turretToDrop = nullptr;
  if (turretToDrop) InfoPopup->InitInfoPanel(turretToDrop->type, /*turretOwned=*/false);
  InfoPopup->GetObject().SetActive(turretToDrop != nullptr);
}

void FailUIManager::EarnCoin() { PayOut(1, "gameplay"); }

void FailUIManager::EarnCoinWithRV() {
  // The gauge reports 0 until its arrow has moved, which would pay nothing. The floor of 1 pays
  // the plain amount instead.
  if (NewTokenMultiplierRV) multiplier = std::max(EoLMult->Multiplier(), 1);
  PayOut(multiplier, "reward");
}

// Computes the amounts without changing the save, so PaysAnything can ask before the payout. At
// the tutorial step each kind is raised to its upgrade price if it falls short: with a price of
// 50, 20 becomes 50 and 80 stays 80. At any other step the counts come back unchanged.
FailUIManager::RunTokens FailUIManager::PaidTokens() {
  const SaveContainer::Progression& run = Progress();
  RunTokens tokens{run.tokenDamage_CurrentRun, run.tokenFireRate_CurrentRun, run.tokenHealth_CurrentRun};
  if (run.onboardingStep != kFirstPayoutStep) return tokens;
  const UpgradeManager& upgrades = *UpgradeManager::Instance();
  tokens.damage = std::max(tokens.damage, upgrades.DamageUpgradePrice(1));
  tokens.fireRate = std::max(tokens.fireRate, upgrades.FireRateUpgradePrice(1));
  tokens.health = std::max(tokens.health, upgrades.HealthUpgradePrice(1));
  return tokens;
}

// Writes the raised counts back into the run. Since it takes the larger value, calling it again at
// the same step and prices changes nothing.
void FailUIManager::CheckOnboardingEarnings() {
  const RunTokens tokens = PaidTokens();
  SaveContainer::Progression& run = Progress();
  run.tokenDamage_CurrentRun = tokens.damage;
  run.tokenFireRate_CurrentRun = tokens.fireRate;
  run.tokenHealth_CurrentRun = tokens.health;
}

bool FailUIManager::PaysAnything() {
  const RunTokens tokens = PaidTokens();
  return tokens.damage > 0 || tokens.fireRate > 0 || tokens.health > 0;
}

// From the tile that shows each kind, before the menu takes the screen.
void FailUIManager::FlyTokensToBalances() const {
  const auto fly = [](const TokenTexts& texts, Token token, int count) {
    if (count <= 0) return;
    const engine::Object* tile = texts.text->GetObject().Parent();
    // Icons start from the rectangle of the text's parent, or from the text itself when there is
    // no parent or it has no rectangle.
    const engine::ui::Rectangle* origin = tile ? tile->Get<engine::ui::Rectangle>() : nullptr;
    AnimatedCurrencyManager::Instance()->StartCollectCoinAnimation(origin ? *origin : texts.text->GetRect(),
                                                                   CurrencyOf(token));
  };
  fly(tokenDamage, Token::Damage, Progress().tokenDamage_CurrentRun);
  fly(tokenFireRate, Token::FireRate, Progress().tokenFireRate_CurrentRun);
  fly(tokenHealth, Token::Health, Progress().tokenHealth_CurrentRun);
}

void FailUIManager::PayOut(int factor, std::string_view itemType) {
  // A video's reward can arrive after the player has moved on, even in the next run.
  if (!std::exchange(payoutDue, false)) return;

  // Must come before Grant, which resets the run's counts that decide which icons fly.
  FlyTokensToBalances();
  Grant(factor, itemType);
  StateTransitionManager::Instance()->SetState(StateTransitionManager::States::Menu);
  References().SingleTurret3DPreviewManager->Close();
}

// The factor applies to tokens only; the turret is added once whatever the factor.
void FailUIManager::Grant(int factor, std::string_view itemType) {
  // The top-up precedes the multiplication: 20 tokens raised to a price of 50 and paid at factor 3
  // give 150.
  CheckOnboardingEarnings();
  const auto pay = [&](Token token, int count) {
    TokenManager::Instance()->OnTokenChanged(engine::SaturatingMultiply(count, factor), sdk::ResourceFlowType::Source,
                                             itemType, "CompletedRun", token);
  };
  pay(Token::Damage, Progress().tokenDamage_CurrentRun);
  pay(Token::FireRate, Progress().tokenFireRate_CurrentRun);
  pay(Token::Health, Progress().tokenHealth_CurrentRun);
  // Must follow the three payments, which read the run's counts. Left in place, the counts would
  // look like an unpaid run at the next start.
  TokenManager::Instance()->ResetRunGains();
  if (turretToDrop) References().turretManager->AddTurret(turretToDrop->type, 0, 0, 0, /*warnIfOwned=*/true);
  SetTurretToDrop(nullptr);
  // Comes last, so that one commit holds the paid tokens, the reset counts and the new turret
  // together.
  SaveManager::Commit();
}

}  // namespace game
