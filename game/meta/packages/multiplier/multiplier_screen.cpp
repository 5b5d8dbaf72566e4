/*
 * Runs the reward screen from its showing to the payment. The gauge's animation reports slot
 * indexes to SetMultiplier, which keeps the multiplier and the reward preview current. A claim or
 * a skip stops the arrow, moves the state out of Waiting and starts GetReward, which tracks the
 * choice, lets the handler pay and then hides the screen. That hide raises the event on which
 * ShowAndWaitForClaim waits. SetMultipliers has to come before the sweep, because indexes outside
 * its list are ignored.
 */
#include "game/meta/packages/multiplier/multiplier_screen.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "game/meta/packages/meta_services.h"
#include "sdk/core/proxy/pelko_korvel_proxy.h"

namespace game {

using sdk::PelkoKorvelProxy;
using Screen = UIEndOfLevelRewardMultiplier;

// A source that is null or has no UISendToWallet is credited at once, with nothing to wait for.
// Otherwise the wallet credits the amount and the routine lasts until the flight reports its end.
engine::Routine SendToWallet::GetReward(UIEndOfLevelRewardMultiplier* ui, int amount, engine::Object* source) {
  const UISendToWallet* sender = source ? source->Get<UISendToWallet>() : nullptr;
  if (!sender) {
    ui->Currency().Add(amount);
    co_return;
  }
  // Shared with the callback, which may outlive this routine; a reference to a plain local would
  // then dangle.
  const auto isOver = std::make_shared<bool>(false);
  const engine::Object& start = sender->startPosition ? sender->startPosition->GetObject() : *source;
  UIWalletCurrency::Send(ui->Currency(), amount, start.Position(), [isOver] { *isOver = true; });
  co_await engine::Until([&] { return *isOver; });
}

void Screen::GaugeData::Describe(engine::Type<GaugeData>& type) {
  type.Field("multiplierCount", &GaugeData::multiplierCount);
  type.Field("gauge", &GaugeData::gauge);
  type.Field("controller", &GaugeData::controller);
  type.Field("multipliersTexts", &GaugeData::multipliersTexts);
}

void Screen::Describe(engine::Type<Screen>& type) {
  type.Field("currency", &Screen::currency);
  type.Field("baseAmount", &Screen::baseAmount);
  type.Field("multiplier", &Screen::multiplier);
  type.Field("rewardAmount", &Screen::rewardAmount);
  // The optional references are tested before use. Without the hide event, ShowAndWaitForClaim has
  // nothing to wait for and returns.
  type.Field("onMultiplierShow", &Screen::onMultiplierShow).Optional();
  type.Field("onMultiplierHide", &Screen::onMultiplierHide).Optional();
  type.Field("hideOnAwake", &Screen::hideOnAwake);
  type.Field("handler", &Screen::handler);
  type.Field("animator", &Screen::animator);
  type.Field("rvButton", &Screen::rvButton);
  type.Field("rvCanvasGroup", &Screen::rvCanvasGroup);
  type.Field("rvButtonCurrencyIcon", &Screen::rvButtonCurrencyIcon);
  type.Field("skipButtonCurrencyIcon", &Screen::skipButtonCurrencyIcon);
  type.Field("skipButtonGo", &Screen::skipButtonGo).Optional();
  type.Field("gauges", &Screen::gauges);
  type.Operation("SetMultiplier", &Screen::SetMultiplier);
  type.Operation("StopArrow", &Screen::StopArrow);
  type.Operation("GetGemsMultiplierReward", &Screen::GetGemsMultiplierReward);
  type.Operation("Skip", &Screen::Skip);
}

// Either branch also raises its show or hide event, so listeners can hear a hide before the first
// showing.
void Screen::OnCreate() {
  MetaServices::PackageAnalyticsInstalled(kPackageId);
  MetaServices::PackageAnalyticsEnabled(kPackageId, true);
  hideOnAwake ? Hide() : Show();
}

void Screen::OnEnable() {
  baseAmount->OnValueChange().Subscribe(this, &Screen::OnBaseAmountChanged);
  // Computed at once, because changes made while the screen was disabled were not heard.
  OnBaseAmountChanged();
  PelkoKorvelProxy::Events().onRewardedVideoAdClosedEvent().Subscribe(this, &Screen::OnRVNotRewarded);
  PelkoKorvelProxy::Events().onRewardedVideoAdShowFailedEvent().Subscribe(this, &Screen::OnRVNotRewarded);
  MetaServices::PackageAnalyticsSuggested(kPackageId, true);
  _timeOpened = 0;
  PelkoKorvelProxy::Instance().TrackDesignEvent("EoLMultiplier:Opened", 0);
}

void Screen::OnDisable() {
  baseAmount->OnValueChange().Unsubscribe(this);
  PelkoKorvelProxy::Events().onRewardedVideoAdClosedEvent().Unsubscribe(this);
  PelkoKorvelProxy::Events().onRewardedVideoAdShowFailedEvent().Unsubscribe(this);
  MetaServices::PackageAnalyticsSuggested(kPackageId, false);
  PelkoKorvelProxy::Instance().TrackDesignEvent("EoLMultiplier:Closed", 0);
  PelkoKorvelProxy::Instance().TrackDesignEvent("EoLMultiplier:TimeSpent", _timeOpened);
}

// Unscaled time keeps the tracked duration independent of the game's time scale.
void Screen::OnUpdate() { _timeOpened += engine::Clock::UnscaledDeltaTime(); }

// Lists of different lengths are refused before anything changes, so the earlier multipliers and
// gauge stay. The lengths must agree because one index later reads both the value and its
// analytics name.
void Screen::SetMultipliers(std::vector<int> multipliers, std::vector<std::string> analyticsMultipliers) {
  if (multipliers.size() != analyticsMultipliers.size()) {
    return engine::Log::Error("Multipliers & Analytics multipliers arrays should have the same size");
  }
  Multipliers = std::move(multipliers);
  AnalyticsMultipliers = std::move(analyticsMultipliers);
  for (const GaugeData& gauge : gauges) {
    // The test for an empty list also keeps out a gauge whose count was left at 0: FillTexts reads
    // the first multiplier and divides by the count.
    const bool fits = !Multipliers.empty() && gauge.multiplierCount == std::ssize(Multipliers);
    gauge.gauge->SetActive(fits);
    if (!fits) continue;
    animator->SetController(gauge.controller);
    FillTexts(gauge);
  }
}

// Walks up the multipliers, then back down for the remaining texts. With 1, 5, 7 and five texts
// the indexes are 0, 1, 2, 1, 0, which gives x1, x5, x7, x5, x1. Adding the count before
// subtracting 1 keeps the unsigned index from going below zero; a sixth text would wrap to x7.
void Screen::FillTexts(const GaugeData& gauge) const {
  const std::size_t count = Multipliers.size();
  std::size_t index = 0, filled = 0;
  for (const auto& text : gauge.multipliersTexts) {
    text->SetText(fmt::format("x{}", Multipliers[index]));
    index = ++filled < count ? index + 1 : (index + count - 1) % count;
  }
}

void Screen::RefreshCurrency() {
  rvButtonCurrencyIcon->SetSprite(currency->icon);
  skipButtonCurrencyIcon->SetSprite(currency->icon);
}

void Screen::Show() {
  RefreshCurrency();
  GetObject().SetActive(true);
  // Back to Waiting, without which a screen shown again would refuse every claim and skip.
  rewardState = State::Waiting;
  ShowButtons(true);
  MoveArrow();
  if (onMultiplierShow) onMultiplierShow->Invoke();
}

void Screen::Hide() {
  GetObject().SetActive(false);
  if (onMultiplierHide) onMultiplierHide->Invoke();
}

engine::Routine Screen::ShowAndWaitForClaim() {
  if (!onMultiplierHide) {
    engine::Log::Warning("On Multiplier Hide event is not set, nothing to wait for");
    co_return;
  }
  Show();
  const engine::Tracked listener;
  bool isHidden = false;
  // Subscribed after Show, so only a later hide ends the wait.
  onMultiplierHide->OnInvoked().Subscribe(&listener, [&isHidden] { isHidden = true; });
  co_await engine::Until([&] { return isHidden; });
}

void Screen::MoveArrow() {
  animator->SetEnabled(true);
  rvCanvasGroup->SetInteractable(true);
}

// Freezing the animator keeps the multiplier on the last reported slot. This is an operation too,
// so it can run while the state is still Waiting; OnRVNotRewarded sets the arrow going again from
// there.
void Screen::StopArrow() {
  animator->SetEnabled(false);
  rvCanvasGroup->SetInteractable(false);
}

void Screen::ShowButtons(bool shown) const {
  rvButton->GetObject().SetActive(shown);
  if (skipButtonGo) skipButtonGo->SetActive(shown);
}

// With multipliers 1, 5, 7 and a base of 50, index 2 sets 7 and a preview of 350. The index is
// kept for the analytics name in GetReward.
void Screen::SetMultiplier(int multiplierIndex) {
  if (multiplierIndex < 0 || multiplierIndex >= std::ssize(Multipliers)) return;
  multiplier->SetValue(Multipliers[multiplierIndex]);
  OnBaseAmountChanged();
  CurrentMultiplierIndex = multiplierIndex;
}

void Screen::OnBaseAmountChanged() {
  rewardAmount->SetValue(engine::SaturatingMultiply(multiplier->Value(), baseAmount->Value()));
}

// The closed event may also follow a video that was rewarded. The state is Claimed by then, and
// the arrow stays where it stopped.
void Screen::OnRVNotRewarded() {
  if (rewardState == State::Waiting) MoveArrow();
}

void Screen::GetGemsMultiplierReward() {
  if (rewardState != State::Waiting) return;
  StopArrow();
  // Set before the payment starts, so a second call returns at the check above and pays nothing.
  rewardState = State::Claimed;
  ShowButtons(false);
  // Before the payment: one that is over at once hides the screen, which ends the suggestion.
  MetaServices::PackageAnalyticsTriggered(kPackageId);
  StartRoutine(GetReward(engine::SaturatingMultiply(multiplier->Value(), baseAmount->Value()), &rvButton->GetObject()));
}

void Screen::Skip() {
  StopArrow();
  if (rewardState != State::Waiting) return;
  rewardState = State::Skipped;
  // Pays the plain base amount. The skip button is optional, and a null source makes SendToWallet
  // credit without a flight.
  StartRoutine(GetReward(baseAmount->Value(), skipButtonGo));
}

// Index 2 named "Medium", an amount of 350 and level 12 are tracked as
// "EOLMultiplierMediumAmount:350:12"; without game info the level is 0.
engine::Routine Screen::GetReward(int amount, engine::Object* source) {
  std::string name;
  if (source == skipButtonGo) {
    name = "EoLMultiplierBaseAmount";
  } else if (CurrentMultiplierIndex < std::ssize(AnalyticsMultipliers)) {
    name = "EOLMultiplier" + AnalyticsMultipliers[CurrentMultiplierIndex] + "Amount";
  }
  const int level = MetaServices::GameInfo() ? MetaServices::GameInfo()->CurrentLevel() : 0;
  PelkoKorvelProxy::Instance().TrackDesignEvent(fmt::format("{0}:{1}:{2}", name, amount, level), 0);
  // Awaited before Hide, so the screen stays up until the handler is done. With no handler nothing
  // is paid, and the screen still hides.
  if (handler) co_await handler->GetReward(this, amount, source);
  Hide();
}

}  // namespace game
