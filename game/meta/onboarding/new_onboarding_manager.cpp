/*
 * Runs the tutorial as one step number that lives in the saved progression, so that a restart can
 * pick it up again. On creation the saved number is corrected where the save no longer fits it; on
 * start the handlers subscribe and that step is entered again. After that, NextStep raises the
 * number and hands it to the board half (up to WaitForPlayerDeath) or the menu half. Both halves
 * clean up by the number of the step being entered, not of the one being left, so a new step needs
 * a case in the showing and in the leaving switch.
 */
#include "game/meta/onboarding/new_onboarding_manager.h"

#include <fmt/format.h>

#include <utility>

#include "engine/core/log.h"
#include "engine/motion/tween.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/currencies/token_manager.h"
#include "game/meta/expeditions/expedition_manager.h"
#include "game/meta/inventory/inventory_manager.h"
#include "game/meta/onboarding/booster_recap_popup_onboarding.h"
#include "game/meta/onboarding/onboarding_step.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/meta/shop/shop_screen.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/run/balancing/dvr.h"
#include "game/run/board/play_area_interraction.h"
#include "game/run/board/toy_manager.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/combat/enemies/enemy_events.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/flow/state_transition_manager.h"
#include "game/run/save/save_manager.h"
#include "game/shell/analytics/studio_analytics.h"
#include "game/shell/hud/pause_ui_manager.h"
#include "game/shell/menu/menu_ui_manager.h"
#include "game/shell/notifications/local_notifications_manager.h"

namespace game {
namespace {

// The wait, in unscaled time, between a finished board step's done text and the next step.
constexpr float kDoneTextTime = 1;
// The done text "Tap to speed 5/5" in ValidatePreviousBoardStep spells this number out, so the two
// have to change together.
constexpr int kTapsToLearn = 5;
constexpr int kSecondBoxMoney = 5;
constexpr int kTurretTab = 1;

void Show(OnboardingStep* step) { step->GetObject().SetActive(true); }
void Hide(OnboardingStep* step) { step->GetObject().SetActive(false); }

// Raises the money to the price of the lesson but never lowers it: 3 is forced to 5, while 8 stays
// 8 and just the spawn button is refreshed.
void MakeSecondBoxAffordable() {
  auto& board = *ButtonToy::ToyManager::Instance();
  if (board.Money() < kSecondBoxMoney) {
    board.ForceMoneyAmount(kSecondBoxMoney);
  } else {
    board.ForceRefreshSpawnButton();
  }
}

// Adds just the shortfall: at a price of 50, a balance of 30 gets 20 more, and one of 50 or above
// gets nothing.
void TopUp(Token token, int price) {
  TokenManager& tokens = *TokenManager::Instance();
  if (const int missing = price - tokens.TokenCount(token); missing > 0) tokens.AddTokens(missing, token);
}

}  // namespace

void NewOnboardingManager::Describe(engine::Type<NewOnboardingManager>& type) {
  using Self = NewOnboardingManager;
  // After the board and the menu have restored themselves, and before the game manager, which may advance the step.
  type.Order(900);
  type.Field("buyFirstBox", &Self::buyFirstBox);
  type.Field("putBoxOnGrid", &Self::putBoxOnGrid);
  type.Field("putBoxOnTrueGrid", &Self::putBoxOnTrueGrid);
  type.Field("killFirstEnemy", &Self::killFirstEnemy);
  type.Field("tapToSpeed", &Self::tapToSpeed);
  type.Field("buySecondBox", &Self::buySecondBox);
  type.Field("merge", &Self::merge);
  type.Field("askToOpenUpgradeTabStepClass", &Self::askToOpenUpgradeTabStepClass).Default("*");
  type.Field("askToBuyAnyUgradeClass", &Self::askToBuyAnyUgradeClass).Default("*");
  type.Field("AskToStartNewRunClass", &Self::AskToStartNewRunClass);
  type.Field("askToEquipBoosterClass", &Self::askToEquipBoosterClass).Default("*");
  type.Field("askToUseBoosterClass", &Self::askToUseBoosterClass).Default("*");
  type.Field("askToOpenUpgradeShop", &Self::askToOpenUpgradeShop).Default("*");
  type.Field("askToOpenExpeditionMenuClass", &Self::askToOpenExpeditionMenuClass).Default("*");
  type.Field("askToLaunch1StExpeditionClass", &Self::askToLaunch1StExpeditionClass).Default("*");
  type.Field("tapCountText", &Self::tapCountText);
  type.Field("spawnButtonHighlightBackground", &Self::spawnButtonHighlightBackground);
  type.Field("spawnButtonBlocker", &Self::spawnButtonBlocker);
  type.Field("handAnimationForMergedBox", &Self::handAnimationForMergedBox);
  type.Field("waveUI", &Self::waveUI);
  type.Field("speedManager", &Self::speedManager).Default("/*");
  type.Field("boosterRecapPopup", &Self::boosterRecapPopup).Default("/*");
  type.Field("onboardingVersion", &Self::onboardingVersion);
}

// Read from the save at each call and not cached, so a handler that checks it sees a change made a
// moment earlier.
int NewOnboardingManager::onboardingStep() const { return Progress().onboardingStep; }

// Writes the number alone. Showing the new step and hiding the old one is left to NextStep.
void NewOnboardingManager::SetOnboardingStep(int step) { Progress().onboardingStep = step; }

// The handlers stay subscribed through the whole tutorial, and each checks the current step
// itself. NextStep comes last, so they are in place when the saved step is entered.
void NewOnboardingManager::OnStart() {
  EnemyEvents::Instance()->onEnemyDied.Subscribe(this, &NewOnboardingManager::EnemyDied);
  ButtonToy::ToyManager::Instance()->SetGenerateBullets(true);
  speedManager->onTapToSpeed.Subscribe(this, &NewOnboardingManager::OnTapToSpeed);
  NextStep(false, true);
}

// Before the menu and the board show the save.
void NewOnboardingManager::OnCreate() { ResumeWhereTheSaveAllows(); }

// Runs before OnStart enters the step, so it can simply rewrite the number: nothing has been shown
// for the old one yet.
void NewOnboardingManager::ResumeWhereTheSaveAllows() {
  SaveContainer::Progression& saved = Progress();
  const int step = saved.onboardingStep;

  // The board's lessons belong to the first run of the first world, where the tray makes the smallest boxes. A save
  // from further on (another world, a later run) would wait for boxes that its tray never makes.
  const bool isPastFirstRun = saved.runCount > 1 || saved.currentChapterNumber > 1 || saved.bestChapterWave.chapter > 1;
  // Covers steps 0 to 6. A save at step 4 with a run count of 2 moves on to 7, while one with a
  // run count of 1, still in chapter 1, keeps its step.
  if (step < WaitForPlayerDeath && isPastFirstRun) {
    engine::Log::Warning("The saved tutorial step {} belongs to the first run: it moves on to {}", step,
                         static_cast<int>(WaitForPlayerDeath));
    saved.onboardingStep = WaitForPlayerDeath;
    return;
  }

  // The Nuke lessons equip it in the first slot, then use it there.
  if (step != WaitForOpenBoosterTab && step != AskToUseBooster) return;
  // The step it goes back to gives out boosters when it is entered with none in stock and is then
  // over at once, so OnStart runs straight on from 12 to 13 with a Nuke to equip.
  if (BoosterManager::Quantity(BoosterType::NukeAll) == 0) {
    engine::Log::Warning("The saved tutorial step {} needs a Nuke, and there is none: it goes back to the offer", step);
    saved.onboardingStep = EndOfSecondRunOfferBooster;
    return;
  }
  // A reference, so the swap below changes the save itself.
  auto& slots = saved.boostersEquiped;
  // A Nuke in the second slot trades places with whatever the first one holds, so neither booster
  // is lost. This has to come before the check below, which looks at the first slot alone.
  if (slots[1] == BoosterType::NukeAll) std::swap(slots[0], slots[1]);
  // With the Nuke in place there is nothing left to equip, and step 13 would ask for something
  // already done. When it is in neither slot, step 13 stays as it is.
  if (step == WaitForOpenBoosterTab && slots[0] == BoosterType::NukeAll) {
    engine::Log::Warning("The Nuke is equipped already: the tutorial moves on to using it");
    saved.onboardingStep = AskToUseBooster;
  }
}

// Any enemy's death gets here. The first one during the step moves the number on at once, so a
// second death right after it no longer matches and cannot skip a step.
void NewOnboardingManager::EnemyDied() {
  if (onboardingStep() == AskToKillFirstEnnemy) NextStep();
}

void NewOnboardingManager::OnTapToSpeed() {
  if (onboardingStep() != AskToTapToSpeed) return;
  // Counts before it shows, so the first tap reads 1/5 and the fifth 5/5. The count is not saved:
  // after a restart the lesson begins again from zero.
  tapCountText->SetText(fmt::format("Tap to speed {}/{}", ++m_tapCount, kTapsToLearn));
  if (m_tapCount >= kTapsToLearn) NextStep();
}

void NewOnboardingManager::NextStep(bool skipToNextStep, bool calledOnStart) {
  engine::Log::Info("NextStep: current step = {}", onboardingStep());
  // A skip adds 2, as from AskToDragBoxToGrid (1) straight to AskToKillFirstEnnemy (3). On start
  // the number stays, and the saved step is entered as it is.
  if (!calledOnStart) SetOnboardingStep(onboardingStep() + (skipToNextStep ? 2 : 1));

  // A copy, because a board step may be shown later, from a delayed call, and must still know how
  // it was entered.
  const Entry entry{onboardingStep(), skipToNextStep, calledOnStart};
  // On for steps 1 to 4, between the purchases of the two boxes. It is set from the number at each
  // entry, so a restart in the middle gets the same state.
  spawnButtonBlocker->SetActive(entry.step > AskToBuyBox && entry.step < AskToBuySecondBox);
  if (entry.step < AskToBuyBox || entry.step > OnboardingComplete) {
    engine::Log::Warning("DefaultNewOnboarding{}", entry.step);
  } else if (entry.step <= FirstPartOnboardingComplete) {
    EnterBoardStep(entry);
  } else if (EnterMenuStep(entry)) {
    // The defaults matter: the following step is entered as a normal advance, with its clean-up
    // and tracking, even when the app has just started.
    NextStep();
  }
}

void NewOnboardingManager::EnterBoardStep(Entry entry) {
  // These two appear at once, as ValidatePreviousBoardStep has no done text for them. The first
  // has no step before it, and the step before the second is validated later, together with it.
  if (entry.step == AskToBuyBox || entry.step == AskToDragBoxToTrueGrid) {
    ShowBoardStep(entry);
    return;
  }
  ValidatePreviousBoardStep(entry.step);
  // The board is closed until the delayed call opens it again, so the player cannot act between
  // two lessons. On start the delay is 0.
  PlayAreaInterraction::m_interraction() = false;
  engine::tween::DelayedCall(this, entry.onStart ? 0 : kDoneTextTime, [this, entry] {
    PlayAreaInterraction::m_interraction() = true;
    ShowBoardStep(entry);
  }).Unscaled();
}

// The case is the step being entered, and the call validates the one before it.
void NewOnboardingManager::ValidatePreviousBoardStep(int step) {
  switch (step) {
    case AskToDragBoxToGrid:
      return buyFirstBox->ValidateStep("Click to Buy a Box 1/1");
    case AskToKillFirstEnnemy:
      // Both drags are validated here, since this step is reached from the second drag or, by a
      // skip, directly from the first.
      putBoxOnGrid->ValidateStep("Place box on Grid 1/1");
      return putBoxOnTrueGrid->ValidateStep("Move box to the right place on Grid 1/1");
    case AskToTapToSpeed:
      return killFirstEnemy->ValidateStep("Kill enemy 1/1");
    case AskToBuySecondBox:
      return tapToSpeed->ValidateStep("Tap to speed 5/5");
    case AskToMergeBox:
      return buySecondBox->ValidateStep("Buy a new box 1/1");
    case WaitForPlayerDeath:
      return merge->ValidateStep("Merge Boxes 1/1");
  }
}

void NewOnboardingManager::ShowBoardStep(Entry entry) {
  // Hiding comes first: a step that goes may switch off the highlight that the next one wants.
  if (!entry.onStart) HidePreviousBoardStep(entry);
  switch (entry.step) {
    case AskToBuyBox:
      Show(buyFirstBox);
      spawnButtonHighlightBackground->SetActive(true);
      return Track("OnboardingStarted", 1);
    case AskToDragBoxToGrid:
      return Show(putBoxOnGrid);
    case AskToDragBoxToTrueGrid:
      return Show(putBoxOnTrueGrid);
    case AskToKillFirstEnnemy:
      Show(killFirstEnemy);
      // Left out on start, where the saved step is merely shown again.
      if (!entry.onStart) StateTransitionManager::Instance()->SetState(StateTransitionManager::States::InGame);
      // The lift comes after Show and makes waveUI a child of the step's object;
      // HidePreviousBoardStep puts it back when the enemy is dead.
      return waveUIoriginalParent.Lift(*waveUI, killFirstEnemy->GetObject());
    case AskToTapToSpeed:
      return Show(tapToSpeed);
    case AskToBuySecondBox:
      Show(buySecondBox);
      spawnButtonHighlightBackground->SetActive(true);
      return MakeSecondBoxAffordable();
    case AskToMergeBox:
      Show(merge);
      return handAnimationForMergedBox->SetActive(true);
  }
}

void NewOnboardingManager::HidePreviousBoardStep(Entry entry) {
  // Tracking counts from 1 while steps count from 0: OnboardingStarted is 1 at step 0, so
  // BoxBought is 2 at step 1.
  const int order = entry.step + 1;
  switch (entry.step) {
    case AskToDragBoxToGrid:
      spawnButtonHighlightBackground->SetActive(false);
      Hide(buyFirstBox);
      return Track("BoxBought", order);
    case AskToDragBoxToTrueGrid:
      Hide(putBoxOnGrid);
      return Track("DraggedBoxToGrid", order);
    case AskToKillFirstEnnemy:
      // Already hidden when the second drag was shown, but still visible after a skip.
      Hide(putBoxOnGrid);
      Hide(putBoxOnTrueGrid);
      // After a skip, entry.step (3) is the order that the first drag has on the normal way, 2 +
      // 1, so the event keeps its number. Otherwise the second drag is reported with 4.
      return entry.skipped ? Track("DraggedBoxToGrid", entry.step) : Track("DraggedBoxToTrueGrid", order);
    case AskToTapToSpeed:
      // While lifted, waveUI is a child of the object that is hidden next, and left there it would
      // vanish with it.
      waveUIoriginalParent.PutBack();
      Hide(killFirstEnemy);
      return Track("KilledFirstEnnemy", order);
    case AskToBuySecondBox:
      Hide(tapToSpeed);
      return Track("TappedToSpeed", order);
    case AskToMergeBox:
      spawnButtonHighlightBackground->SetActive(false);
      Hide(buySecondBox);
      return Track("BoughtSecondBox", order);
    case WaitForPlayerDeath:
      Hide(merge);
      return Track("MergedBoxes", order);
  }
}

// Steps without a case, such as WaitForOpenBoosterTab, have nothing to start here and return
// false, which leaves the tutorial waiting on them.
bool NewOnboardingManager::EnterMenuStep(Entry entry) {
  if (!entry.onStart) LeavePreviousMenuStep(entry.step);
  switch (entry.step) {
    case AskToOpenUpgradeTab:
      askToOpenUpgradeTabStepClass->StartStep();
      break;
    case AskToBuyAnyUgrade:
      // After a restart the menu is not where the step before had left it, so the routine opens it
      // first.
      if (entry.onStart) {
        StartRoutine(ReopenUpgradePopup());
      } else {
        askToBuyAnyUgradeClass->StartStep();
      }
      break;
    case AskToStartNewRun:
      AskToStartNewRunClass->StartStep();
      break;
    case SecondPartOnboardingComplete:
      PurchaseManager::Instance()->SetRemoveAdsButtonsAvailability("CompletedOnboarding");
      break;
    case EndOfSecondRunOfferBooster:
      // Nothing else ends this step, so a save that was written in the middle of it must move on as well.
      if (!entry.onStart || BoosterManager::Quantity(BoosterType::NukeAll) == 0) {
        GrantFirstBoosters();
      }
      return true;
    case AskToOpenStore:
      // Reached in play, this step waits. After a restart it counts as over, and NextStep moves
      // from 16 to 17.
      return entry.onStart;
    case AskToOpenExpeditionMenu:
      askToOpenExpeditionMenuClass->StartStep();
      break;
    case AskToLaunch1StExpedition:
      if (entry.onStart) ExpeditionManager::Instance()->OnClick_OpenPopup();
      // Covers a save written after the launch but before the step moved on: there is nothing left
      // to ask for, so 18 gives way to 19.
      if (ExpeditionManager::Instance()->IsAnyExpeditionLaunched()) return true;
      askToLaunch1StExpeditionClass->StartStep();
      break;
  }
  return false;
}

void NewOnboardingManager::LeavePreviousMenuStep(int step) {
  const int order = step + 1;
  switch (step) {
    case AskToOpenUpgradeTab:
      return Track("FirstRunComplete", order);
    case AskToBuyAnyUgrade:
      askToOpenUpgradeTabStepClass->CompleteStep();
      return Track("OpenedUpgradeMenu", order);
    case AskToStartNewRun:
      askToBuyAnyUgradeClass->CompleteStep();
      return Track("BoughtUpgrade", order);
    case SecondPartOnboardingComplete:
      AskToStartNewRunClass->CompleteStep();
      Track("StartedNewRun", order);
      // Sends two events, with orders 12 and 13. EndOfSecondRunOfferBooster (12) has no case here,
      // so 13 is not used twice, and the next step goes on with 14.
      return Track("SecondPartOnboardingComplete", order + 1);
    case WaitForOpenBoosterTab:
      return Track("EndOfSecondRunOfferBooster", order);
    case AskToUseBooster:
      Track("BoosterEquipped", order);
      return References().BoosterManager->ShowBoosterSlots();
    case WaitForEndOfBoosterRun:
      askToUseBoosterClass->CompleteStep();
      Track("BoosterUsed", order);
      References().enemyGenerator->ResumeEnemyGeneration();
      References().PauseUIManager->ShowPauseButton();
      return References().ShopScreen->ShowBoostersCategory();
    case AskToOpenStore:
      References().MenuUIManager->displayBoosterShopPopup = true;
      return Track("EndOfBoosterRun", order);
    case AskToOpenExpeditionMenu:
      return Track("OpenedStore", order);
    case AskToLaunch1StExpedition:
      Track("OpenedExpeditionMenu", order);
      return askToOpenExpeditionMenuClass->CompleteStep();
    case OnboardingComplete:
      askToLaunch1StExpeditionClass->CompleteStep();
      Track("Launched1stExpedition", order);
      Track("OnboardingComplete", order + 1);
      // Asked when the last step is reached in play. A restart at that step does not come through
      // here and so does not ask again.
      return LocalNotificationsManager::AskForPermission();
  }
}

// Each call comes at least a frame after the one before, and the lesson starts last, once the tab
// and the weapon have been chosen.
engine::Routine NewOnboardingManager::ReopenUpgradePopup() {
  co_await engine::Seconds(0.1);
  References().MenuUIManager->OnClick_OpenMenuTab(kTurretTab);
  co_await engine::NextFrame();
  References().InventoryManager->ForceSelectClassicCommonWeaponButton();
  co_await engine::NextFrame();
  askToBuyAnyUgradeClass->StartStep();
}

void NewOnboardingManager::GrantFirstBoosters() {
  // Read once, so that the popup announces the number that is added.
  const int count = DVR::ONBOARDING_BOOSTER_COUNT();
  boosterRecapPopup->Open(count);
  BoosterManager::AddBooster(BoosterType::NukeAll, count);
  References().MenuUIManager->UnlockBoosterTab();
}

// Does not look at the current step; that is up to the caller. Calling it again with the balances
// untouched adds nothing.
void NewOnboardingManager::AddTokensDuringWaitForPlayerDeathOnboardingStep() {
  const UpgradeManager& upgrades = *UpgradeManager::Instance();
  TopUp(Token::Damage, upgrades.DamageUpgradePrice(1));
  TopUp(Token::FireRate, upgrades.FireRateUpgradePrice(1));
  TopUp(Token::Health, upgrades.HealthUpgradePrice(1));
}

void NewOnboardingManager::Track(std::string_view name, int order) const {
  StudioAnalytics::TrackOnboarding(name, order, onboardingVersion);
}

}  // namespace game
