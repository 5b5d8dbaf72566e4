/*
 * Runs the main menu: it switches between three tabs, opens popups over them and resets the board
 * and the run's services for a new run. A tab change goes through OnClick_OpenMenuTab, which
 * closes the screen named by CurrentlyOpenTab, opens the next and then records it. Much depends on
 * the tutorial step in Progress(), which handlers compare before they move the tutorial on. The
 * two public display flags are one-shot requests, consumed when the world tab opens.
 */
#include "game/shell/menu/menu_ui_manager.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/number_text.h"
#include "engine/render/assets/sprite.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/text/text.h"
#include "game/game_references.h"
#include "game/meta/currencies/coin_display.h"
#include "game/meta/inventory/inventory_manager.h"
#include "game/meta/inventory/inventory_weapon_button.h"
#include "game/meta/inventory/turret_3d_preview_manager.h"
#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/meta/onboarding/booster_recap_popup_onboarding.h"
#include "game/meta/onboarding/booster_shop_popup_onboarding.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/shop/offers/world_pack_popup.h"
#include "game/meta/shop/purchase_manager.h"
#include "game/meta/shop/shop_screen.h"
#include "game/meta/upgrades/upgrade_manager.h"
#include "game/meta/vip/vip_popup.h"
#include "game/run/balancing/dvr.h"
#include "game/run/board/play_area_interraction.h"
#include "game/run/board/toy_manager.h"
#include "game/run/board/tray/spawn_manager.h"
#include "game/run/boosters/booster_manager.h"
#include "game/run/boosters/booster_recap_popup.h"
#include "game/run/boosters/booster_screen.h"
#include "game/run/combat/turrets/turret_health.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/flow/speed_manager.h"
#include "game/run/power_ups/power_up_manager.h"
#include "game/run/save/save_manager.h"
#include "game/run/worlds/chapter_manager.h"
#include "game/shell/analytics/studio_analytics.h"
#include "game/shell/menu/app_rating.h"
#include "game/shell/menu/build_settings.h"
#include "game/shell/menu/menu_tab_button.h"
#include "game/shell/offers/better_box_rv_popup.h"
#include "platform/browser.h"
#include "platform/device.h"
#include "platform/preferences.h"
#include "sdk/core/privacy/data_privacy.h"
#include "sdk/services/variables/tarvik_config.h"

namespace game {
namespace {

using Tutorial = NewOnboardingManager;

// Written by RememberPrivacyRegion and read by OffersPrivacySettings. The answer is stored on a
// first launch only, so a renamed key would lose it for existing players.
constexpr std::string_view kUseGdprKey = "Use_GDPR";
constexpr std::string_view kOnboardingPlacement = "Onboarding";
// With a best chapter of 11, OpenWorldUnlockPopup returns before it shows anything.
constexpr int kLastWorld = 10;

bool IsAt(Tutorial::Step step) { return Progress().onboardingStep == step; }

/// Returns whether the tutorial was waiting at that step.
bool CompleteStep(Tutorial::Step step) {
  // At any other step the tutorial stays untouched, so handlers can call this without checking
  // first.
  if (!IsAt(step)) return false;
  References().newOnboarding->NextStep();
  return true;
}

// Stores 1 or 0 during the first launch and does not overwrite a value that is already there.
void RememberPrivacyRegion() {
  platform::Preferences& preferences = platform::GetPreferences();
  if (!SaveManager::saveContainer().isFirstLaunch || preferences.HasKey(kUseGdprKey)) return;
  preferences.SetInt(kUseGdprKey, sdk::DataPrivacy::Manager::IsGdprProtectedRegion() ? 1 : 0);
}

// Either source is enough. The stored 1 keeps the settings available to a player who has since
// left a protected region, and the live check covers one who has entered it with 0 or nothing
// stored.
bool OffersPrivacySettings() {
  return sdk::DataPrivacy::Manager::IsGdprProtectedRegion() || platform::GetPreferences().GetInt(kUseGdprKey) == 1;
}

/// Hides a screen, and reports how long it was open if it was.
void CloseTimed(engine::Object& screen, std::string_view eventName, engine::Instant opened) {
  // CurrentlyOpenTab starts as the inventory, so the first Open closes a screen this class has not
  // opened yet. If that screen is inactive, no event is sent and the unset opening time is not
  // used. The check has to precede the hiding, which would make it false.
  if (screen.IsActiveSelf()) {
    StudioAnalytics::TrackDesignEvent(eventName, static_cast<float>(engine::Calendar::Since(opened).TotalSeconds()));
  }
  screen.SetActive(false);
}

// Sends one event per equipped turret and skips entries without a model. In chapter 3 the event
// ends in "World_3".
void ReportEquippedTurrets() {
  for (const TurretType turret : Progress().turretsEquiped) {
    if (turret.model == Model::None) continue;
    StudioAnalytics::TrackDesignEventWithPlaytime(
        fmt::format("Turret:Used:{}:World_{}", turret.EventName(), Progress().currentChapterNumber));
  }
}

}  // namespace

// Pairs each name with a member. The name is a string of its own and need not match the member:
// "backgroundGradientsList" fills backgroundGradients.
void MenuUiManager::Describe(engine::Type<MenuUiManager>& type) {
  using Self = MenuUiManager;
  type.Field("InventoryScreen", &Self::InventoryScreen);
  type.Field("StartScreen", &Self::StartScreen);
  type.Field("ShopScreen", &Self::ShopScreen);
  type.Field("MenuTabs", &Self::MenuTabs);
  type.Field("MenuTabUpgrade", &Self::MenuTabUpgrade);
  type.Field("MenuTabWorld", &Self::MenuTabWorld);
  type.Field("MenuTabLocked", &Self::MenuTabLocked);
  type.Field("Notification", &Self::Notification);
  type.Field("title", &Self::title);
  type.Field("number", &Self::number);
  type.Field("gradient", &Self::gradient);
  type.Field("backgroundGradientsList", &Self::backgroundGradients);
  type.Field("ArrowLeft", &Self::ArrowLeft);
  type.Field("ArrowRight", &Self::ArrowRight);
  type.Field("playButton", &Self::playButton);
  type.Field("playImage", &Self::playImage);
  type.Field("playGreen", &Self::playGreen);
  type.Field("playGrey", &Self::playGrey);
  type.Field("NewWorldPopup", &Self::NewWorldPopup);
  type.Field("worldButtons", &Self::worldButtons);
  type.Field("NewWorldText", &Self::NewWorldText);
  type.Field("newPowerupsImages", &Self::newPowerupsImages);
  type.Field("settingsPopup", &Self::settingsPopup);
  type.Field("manageDataSettingsButton", &Self::manageDataSettingsButton);
  type.Field("buildSettings", &Self::buildSettings);
  type.Field("zarvoingID", &Self::zarvoingID);
  type.Field("ratingsPopup", &Self::ratingsPopup);
  type.Field("CoinDisplay", &Self::CoinDisplay).Default("/*");
  type.Field("VIPPopup", &Self::VIPPopup).Default("/*");
  type.Field("BoosterRecapPopup", &Self::BoosterRecapPopup).Default("/*");
  type.Field("BoosterRecapPopupOnboarding", &Self::BoosterRecapPopupOnboarding).Default("/*");
  type.Field("BoosterShopPopupOnboarding", &Self::BoosterShopPopupOnboarding).Default("/*");

  type.Operation("Open", &Self::Open);
  type.Operation("OnClick_OpenMenuTab", &Self::OnClick_OpenMenuTab);
  type.Operation("OnClick_PlayNewRun", &Self::OnClick_PlayNewRun);
  type.Operation("OnClick_CloseWorldUnlockPopup", &Self::OnClick_CloseWorldUnlockPopup);
  type.Operation("OnClick_CloseRatings", &Self::OnClick_CloseRatings);
  type.Operation("OnClick_RateGame", &Self::OnClick_RateGame);
  type.Operation("OnClick_OpenSettings", &Self::OnClick_OpenSettings);
  type.Operation("OnClick_CloseSettings", &Self::OnClick_CloseSettings);
  type.Operation("OnClick_ManageDataSettings", &Self::OnClick_ManageDataSettings);
  type.Operation("OnClick_Hyperlink", &Self::OnClick_Hyperlink);
  type.Operation("OpenVIPPopup", &Self::OpenVIPPopup);
}

void MenuUiManager::Init() {
  // OnStart and Open both come here, and whichever is first does the work. The flag is set before
  // the body runs, so a nested call would return too.
  if (std::exchange(initialized, true)) return;
  // Version 1.2, build 7 and variant A give "1.2 (7) - - - A".
  zarvoingID->SetText(fmt::format("{} ({}) - - - {}", platform::GetDevice().App().version, buildSettings->buildVersion,
                                  sdk::Tarvik::Config::VariantId().Value()));
  RememberPrivacyRegion();
  References().InventoryManager->Init();
}

void MenuUiManager::Open() {
  // Makes sure that InventoryManager is initialised before the tab switch below, which reaches it
  // through CloseInventoryScreen on the first opening.
  Init();
  CheckNotificationStatus();
  lastBestWaveKnown = Progress().bestChapterWave;
  OnClick_OpenMenuTab(kWorldTab);
}

void MenuUiManager::OnClick_OpenMenuTab(int tabIndex) {
  // For tabs 1 to 3 exactly one button is told that it is chosen. Any other index deselects all
  // three, closes the open screen and opens none.
  MenuTabUpgrade->TabButtonInteracted(tabIndex == kInventoryTab);
  MenuTabWorld->TabButtonInteracted(tabIndex == kWorldTab);
  MenuTabLocked->TabButtonInteracted(tabIndex == kShopTab);
  // Closing has to come first: when the open tab is chosen again, the reverse order would leave
  // its screen hidden.
  CloseScreen(CurrentlyOpenTab);
  OpenScreen(tabIndex);

  const int oldTab = std::exchange(CurrentlyOpenTab, tabIndex);
  // This step ends on the return to the world tab, not on entering the shop. Going from 3 to 2
  // completes it, while choosing 2 again does not. CurrentlyOpenTab starts at 1, so the first
  // opening of the menu counts as a return.
  if (tabIndex == kWorldTab && (oldTab == kShopTab || oldTab == kInventoryTab)) CompleteStep(Tutorial::AskToOpenStore);
  if (tabIndex == kInventoryTab && IsAt(Tutorial::AskToStartNewRun)) TryShowAppRatings(kOnboardingPlacement);
  if (tabIndex == kShopTab) BoosterShopPopupOnboarding->Close();
}

void MenuUiManager::OpenScreen(int tabIndex) {
  if (tabIndex == kInventoryTab) OpenInventoryScreen();
  if (tabIndex == kWorldTab) OpenStartScreen();
  if (tabIndex == kShopTab) OpenShopScreen();
}

void MenuUiManager::CloseScreen(int tabIndex) {
  if (tabIndex == kInventoryTab) CloseInventoryScreen();
  if (tabIndex == kWorldTab) StartScreen->SetActive(false);
  if (tabIndex == kShopTab) CloseShopScreen();
}

void MenuUiManager::OpenInventoryScreen() {
  CoinDisplay->SetBackgroundVisible(true);
  InventoryScreen->SetActive(true);
  StudioAnalytics::TrackDesignEventWithPlaytime("MenuOpened:TurretUpgradeMenu");
  openedInventoryDateTime = engine::Calendar::Now();
  References().Turret3DPreviewManager->SetLit(true);
  References().InventoryManager->OpenInventoryScreen();
  // This step is handed to its own class instead of being advanced here, and comes last so that
  // the inventory is already open when it reacts.
  if (IsAt(Tutorial::AskToOpenUpgradeTab)) {
    References().newOnboarding->askToOpenUpgradeTabStepClass->OnInventoryTabOpened();
  }
}

void MenuUiManager::CloseInventoryScreen() {
  CloseTimed(*InventoryScreen, "MenuClosed:TurretUpgradeMenu", openedInventoryDateTime);
  References().InventoryManager->OnClick_CloseInventoryTab();
  // Closed along with the tab, so that leaving the inventory takes the booster screen with it.
  References().BoosterManager->BoosterScreen->OnClick_CloseBoosterTab();
  References().Turret3DPreviewManager->SetLit(false);
}

void MenuUiManager::OpenShopScreen() {
  CoinDisplay->SetBackgroundVisible(false);
  ShopScreen->SetActive(true);
  // The invitation to the shop is about its boosters.
  if (IsAt(Tutorial::AskToOpenStore)) References().ShopScreen->ScrollToBoosters();
  StudioAnalytics::TrackDesignEventWithPlaytime("MenuOpened:Shop");
  openedShopDateTime = engine::Calendar::Now();
}

void MenuUiManager::CloseShopScreen() { CloseTimed(*ShopScreen, "MenuClosed:Shop", openedShopDateTime); }

void MenuUiManager::OpenStartScreen() {
  CoinDisplay->SetBackgroundVisible(false);
  StartScreen->SetActive(true);

  // The request is read first in the chain, so it is consumed even when the offer is switched off
  // or the pack is already owned. It does not wait for a later opening.
  const bool offersPack = std::exchange(displayPopupOnOpenMenu, false) && DVR::POPUP_IAP_PLACEMENT_AFTER_1ST_FAIL() &&
                          !Purchases().starterPackProductPurchased;
  if (offersPack) PurchaseManager::Instance()->ShowStarterPackPopup("FirstDeath");
  // One attempt in total keeps the tutorial waiting; the second lets it go on.
  if (IsAt(Tutorial::SecondPartOnboardingComplete) && Progress().worldAttemptsDictionary.GetTotalAttempt() > 1) {
    // Set before NextStep, so that whatever the new step starts finds the flag in place.
    if (offersPack) BoosterRecapPopupOnboarding->WaitingForClosingStarterPack = true;
    References().newOnboarding->NextStep();
  }
  if (std::exchange(displayBoosterShopPopup, false)) BoosterShopPopupOnboarding->Open();
}

void MenuUiManager::OnClick_PlayNewRun() {
  // The reset precedes the run-started event, so that it cannot wipe what the event records for
  // this run.
  DailyMissionManager::Instance()->ResetRunMissions();
  References().DailyMissionEventsManager->TriggerMissionEvent_OnRunStarted();
  ButtonToy::ToyManager& board = *ButtonToy::ToyManager::Instance();
  // The board is reset before its spawn manager starts; a later reset could undo what the start
  // has set up.
  board.ResetGameInfo();
  board.SpawnManager().StartWaveRefreshFirstBox();
  References().turretHealth->ResetHealth(true);
  References().speedManager->RestartBaseSpeed();
  ReportEquippedTurrets();
  Progress().reviveAllRVUsedThisRun = false;
  CompleteStep(Tutorial::AskToStartNewRun);
  References().BetterBoxRVPopup->OpenPopup();
}

void MenuUiManager::SetTitle(std::string_view newTitle, int chapterNumber) {
  title->SetText(newTitle);
  number->SetText(engine::NumberText(chapterNumber));
  // The map's operator[] adds a default curve for a theme that has no entry, so such a theme does
  // not fail here.
  gradient->SetGradient(backgroundGradients[References().ChapterManager->Theme(chapterNumber)]);
}

void MenuUiManager::SetPlayButtonActive(bool active) {
  playButton->SetInteractable(active);
  playImage->SetSprite(active ? playGreen : playGrey);
}

void MenuUiManager::CheckNotificationStatus() {
  Notification->SetActive(IsAt(Tutorial::WaitForOpenBoosterTab) || UpgradeManager::Instance()->CanAffordAnyUpgrade());
}

// Reads the status each button last stored and computes nothing, so the answer is only as fresh as
// those buttons. Without buttons it is false. The notification dot asks UpgradeManager instead.
bool MenuUiManager::CanAffordSomething() const {
  return std::ranges::any_of(References().InventoryManager->weaponButtons,
                             [](const auto& entry) { return entry.second->lastKnownUpgradableStatus; });
}

void MenuUiManager::OpenWorldUnlockPopup() {
  const int world = Progress().bestChapterWave.chapter;
  if (world > kLastWorld) return;
  ShowWorldUnlockPopup(true);

  const std::vector<UpgradeElementSO*> powerUps = PowerUpManager::Instance()->NewPowerUps(world);
  NewWorldText->SetText(powerUps.empty() ? "New world unlocked!" : "New abilities!");
  // With two power-ups and four images, slots 0 and 1 get icons and slots 2 and 3 are hidden.
  // Power-ups beyond the last image are not shown.
  for (std::size_t slot = 0; slot < newPowerupsImages.size(); ++slot) {
    if (slot < powerUps.size()) newPowerupsImages[slot]->SetSprite(powerUps[slot]->upgradeIcon);
    newPowerupsImages[slot]->GetObject().SetActive(slot < powerUps.size());
  }
}

void MenuUiManager::OnClick_CloseWorldUnlockPopup() {
  ShowWorldUnlockPopup(false);
  // While the tutorial waits at this step, closing only moves it on, and no offer or rating
  // request follows.
  if (CompleteStep(Tutorial::WaitForPlayerDeath)) return;

  const int world = Progress().bestChapterWave.chapter;
  if (DVR::ENABLE_010_FEATURES()) {
    const bool offersPack = PurchaseManager::Instance()->worldPackPopup->Open(world);
    // A rating is requested only if no world pack was offered, so the two popups do not compete.
    if (!offersPack && References().enemyGenerator->ChapterCompleted) TryShowAppRatings("ChapterCompleted");
  } else if (!Purchases().starterPackProductPurchased && world == 2 && DVR::POPUP_IAP_PLACEMENT_AFTER_WORLD_1()) {
    PurchaseManager::Instance()->ShowStarterPackPopup("FinishFirstWorld");
  }
}

void MenuUiManager::ShowWorldUnlockPopup(bool shown) {
  MenuTabs->SetActive(!shown);
  // Only the images are switched. SwipeMenu activates and deactivates its arrow objects as the
  // focus moves, and that state is left alone here.
  ArrowLeft->SetEnabled(!shown);
  ArrowRight->SetEnabled(!shown);
  playButton->GetObject().SetActive(!shown);
  // The panel lies where the world in focus shows its drops, at a height that the screen's shape decides; they cannot
  // be pressed through its dimming, so they go as the play button does, and nothing is left half under it.
  for (engine::Object* world : worldButtons->Children()) {
    if (engine::Object* drops = world->FindChild("Drops")) drops->SetActive(!shown);
  }
  NewWorldPopup->SetActive(shown);
}

void MenuUiManager::TryShowAppRatings(std::string_view placement) {
  if (!DVR::RATING_POPUP_ENABLED() || SaveManager::saveContainer().hasRatedApp) return;
  // Only a direct repeat of "Onboarding" is stopped: with "ChapterCompleted" shown in between, it
  // may show again.
  if (placement == kOnboardingPlacement && placement == _lastPlacement) return;
  ratingsPopup->SetActive(true);
  StudioAnalytics::TrackDesignEventWithPlaytime("RatingPopup:Opened");
  // Recorded only once the popup is shown, so a refused request does not count. The string keeps
  // its own copy, since the view may not outlive the call.
  _lastPlacement = placement;
}

void MenuUiManager::OnClick_CloseRatings() {
  StudioAnalytics::TrackDesignEventWithPlaytime("RatingPopup:Skipped");
  ratingsPopup->SetActive(false);
}

void MenuUiManager::OnClick_RateGame() {
  // Set as soon as the player agrees, whatever comes of the review. OnClick_CloseRatings leaves it
  // alone, so a skipped popup can return.
  SaveManager::saveContainer().hasRatedApp = true;
  AppRating::Instance->RateAndReview();
  ratingsPopup->SetActive(false);
  StudioAnalytics::TrackDesignEventWithPlaytime("RatingPopup:RatedGame");
}

void MenuUiManager::OnClick_OpenSettings() {
  // Asked now, since the consent flow can end after the menu's first frame.
  manageDataSettingsButton->SetActive(OffersPrivacySettings());
  ShowSettings(true);
}

void MenuUiManager::OnClick_CloseSettings() { ShowSettings(false); }

void MenuUiManager::ShowSettings(bool shown) {
  settingsPopup->SetActive(shown);
  // This switch lives outside the menu. Hiding settingsPopup without coming through here would
  // leave the turret slots unresponsive.
  PlayAreaInterraction::turretSlotInteraction() = !shown;
}

void MenuUiManager::OnClick_ManageDataSettings() {
  // Checked again at the press, so the call does nothing where the button would not be offered.
  if (OffersPrivacySettings()) sdk::DataPrivacy::Manager::ShowDataPrivacySettings();
}

void MenuUiManager::OnClick_Hyperlink(std::string_view url) { platform::GetBrowser().OpenUrl(url); }

void MenuUiManager::OpenVIPPopup() { VIPPopup->Open(); }

}  // namespace game
