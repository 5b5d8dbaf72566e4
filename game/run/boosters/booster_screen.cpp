/*
 * Fills and toggles the boosters tab, and measures how long it stays open. Init makes a button for
 * each definition and files it by type in boosterButtons. Opening shows both parts, may start a
 * tutorial step and stamps the time; closing drops any pending equip and turns the stamp into a
 * duration for analytics.
 */
#include "game/run/boosters/booster_screen.h"

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/scene/prefab.h"
#include "game/meta/onboarding/step_classes.h"
#include "game/run/board/tutorial_step.h"
#include "game/run/boosters/booster_inventory_button.h"
#include "game/run/boosters/booster_inventory_slot.h"
#include "game/run/boosters/booster_so.h"
#include "game/shell/analytics/studio_analytics.h"

namespace game {

void BoosterScreen::Describe(engine::Type<BoosterScreen>& type) {
  type.Field("Tab_Slots", &BoosterScreen::Tab_Slots);
  type.Field("Tab_BoostersScroll", &BoosterScreen::Tab_BoostersScroll);
  type.Field("boosterInventoryButtonPrefab", &BoosterScreen::boosterInventoryButtonPrefab);
  type.Field("gridLayoutRoot", &BoosterScreen::gridLayoutRoot);
  type.Field("boosterInventorySlots", &BoosterScreen::boosterInventorySlots);
  type.Operation("OnClick_OpenBoosterTab", &BoosterScreen::OnClick_OpenBoosterTab);
  type.Operation("OnClick_CloseBoosterTab", &BoosterScreen::OnClick_CloseBoosterTab);
}

void BoosterScreen::Init(std::span<const engine::Ref<BoosterSO>> boosterSOs) {
  for (BoosterSO* booster : boosterSOs) {
    auto& entry = *boosterInventoryButtonPrefab->Instantiate<BoosterInventoryButton>(gridLayoutRoot);
    entry.GetObject().SetName(booster->Name());
    entry.Init(*booster);
    // The map keeps the first button of a type: emplace doesn't replace an existing entry.
    boosterButtons.emplace(booster->type, &entry);
  }
}

void BoosterScreen::OnClick_OpenBoosterTab() {
  Tab_Slots->SetActive(true);
  Tab_BoostersScroll->SetActive(true);
  // The step starts only if TutorialAt yields a tutorial for this point of the onboarding.
  if (auto* tutorial = TutorialAt(NewOnboardingManager::WaitForOpenBoosterTab)) {
    tutorial->askToEquipBoosterClass->StartStep();
  }
  StudioAnalytics::TrackDesignEventWithPlaytime("MenuOpened:BoostersTab");
  openedBoosterScreenDateTime = engine::Calendar::Now();
}

void BoosterScreen::OnClick_CloseBoosterTab() {
  for (BoosterInventorySlot* slot : boosterInventorySlots) slot->StopBump();
  // This choice is reached through the button class and not held by the screen, so hiding the tab
  // alone would leave it set.
  BoosterInventoryButton::BoosterToEquip() = nullptr;
  Tab_Slots->SetActive(false);
  Tab_BoostersScroll->SetActive(false);
  // The exchange empties the stamp while reading it, so a second close, or one without an open,
  // reports nothing.
  if (const auto opened = std::exchange(openedBoosterScreenDateTime, std::nullopt)) {
    const double seconds = engine::Calendar::Since(*opened).TotalSeconds();
    StudioAnalytics::TrackDesignEvent("MenuClosed:BoostersTab", static_cast<float>(seconds));
  }
}

}  // namespace game
