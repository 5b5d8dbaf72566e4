#include "game/shell/menu/swipe_menu.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/clock.h"
#include "engine/core/saturating.h"
#include "engine/motion/tween.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/pointer/pointer.h"
#include "game/game_references.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/save/save_manager.h"
#include "game/run/worlds/chapter_manager.h"
#include "game/run/worlds/island.h"
#include "game/run/worlds/island_manager.h"
#include "game/shell/menu/chapter_button.h"
#include "game/shell/menu/menu_ui_manager.h"

namespace game {
namespace {

/// The share of the remaining way that the list covers in a second.
constexpr float kApproachRate = 6;
/// How far, in worlds, the list has to move towards a neighbour before it begins to show: a list at rest shows the
/// world in focus alone, on a screen of any width.
constexpr float kHiddenNeighbour = 0.1f;

/// How much of a world the carousel shows, from 1 in the middle to 0 from where a neighbour rests.
float PresenceAt(float distance) {
  return engine::Clamp01((1 - kHiddenNeighbour - std::abs(distance)) / (1 - kHiddenNeighbour));
}

/// A finger on an arrow leaves the list to glide.
bool IsHeld() {
  const engine::Object* selected = engine::ui::Pointer::Selected();
  return engine::Input::IsPointerDown() && !(selected && selected->Tag() == "Arrow");
}

}  // namespace

void SwipeMenu::Describe(engine::Type<SwipeMenu>& type) {
  type.Field("leftArrow", &SwipeMenu::leftArrow);
  type.Field("rightArrow", &SwipeMenu::rightArrow);
  type.Field("scrollRect", &SwipeMenu::scrollRect).Default("*");
  type.Field("scrollSpeedThreshold", &SwipeMenu::scrollSpeedThreshold);
  type.Operation("IncreaseIndexFocus", &SwipeMenu::IncreaseIndexFocus);
  type.Operation("DecreaseIndexFocus", &SwipeMenu::DecreaseIndexFocus);
}

void SwipeMenu::Init() {
  if (std::exchange(initialized, true)) return;
  for (ChapterButton* button : GetObject().GetAllInChildren<ChapterButton>(engine::Inactive::kInclude)) {
    chapterButtons.push_back(button);
    button->Init();
  }
  scrollRect->onValueChanged.Subscribe(this, [](float position) { References().IslandManager->MoveIslands(position); });
}

void SwipeMenu::OnEnable() {
  Init();
  followArrowIndex = false;
  for (ChapterButton* button : chapterButtons) {
    button->SetAppearance(Progress().bestChapterWave.chapter >= button->ChapterNumber);
  }
  FocusOnArrival();
  SetIslandToIndexFocus();
}

void SwipeMenu::FocusOnArrival() {
  const bool unlocksWorld = std::exchange(References().enemyGenerator->UnlockNewChapter, false);
  const int bestIndex = Progress().bestChapterWave.chapter - 1;
  if (unlocksWorld && bestIndex <= LastIndex()) {
    SetNewIndexFocus(bestIndex, false);
    chapterButtons[IndexFocus]->island3D->UnlockAnimation();
    References().MenuUIManager->OpenWorldUnlockPopup();
    return;
  }
  if (Progress().onboardingStep == NewOnboardingManager::WaitForPlayerDeath) References().newOnboarding->NextStep();
  SetNewIndexFocus(engine::SaturatingSubtract(Progress().currentChapterNumber, 1), false);
}

void SwipeMenu::OnUpdate() {
  const int candidate = NearestIndex();
  const float blend = engine::Clamp01(engine::Clock::DeltaTime() * kApproachRate);
  if (candidate == IndexFocus || IsHeld()) followArrowIndex = false;

  if (IsHeld()) {
    SetNewIndexFocus(candidate, false);
  } else if (std::abs(scrollSpeed) < scrollSpeedThreshold) {
    if (!followArrowIndex) SetNewIndexFocus(candidate, false);
    scrollRect->SetNormalizedPosition(engine::Lerp(scrollRect->NormalizedPosition(), PositionOf(IndexFocus), blend));
  }
  ShowNearestWorlds();
  scrollSpeed = scrollRect->Velocity();
}

void SwipeMenu::SetNewIndexFocus(int newIndexFocus, bool forceFollow) {
  newIndexFocus = std::clamp(newIndexFocus, 0, LastIndex());
  if (newIndexFocus == IndexFocus) return;
  IndexFocus = newIndexFocus;
  References().ChapterManager->SetChapter(IndexFocus + 1);
  CheckArrowsVisibility();
  if (forceFollow) {
    followArrowIndex = true;
    scrollSpeed = 0;
  }
}

void SwipeMenu::CheckArrowsVisibility() {
  leftArrow->SetActive(IndexFocus > 0);
  rightArrow->SetActive(IndexFocus < LastIndex());
}

void SwipeMenu::SetIslandToIndexFocus() {
  scrollRect->SetNormalizedPosition(PositionOf(IndexFocus));
  References().IslandManager->MoveIslands(PositionOf(IndexFocus));
  ShowNearestWorlds();
}

void SwipeMenu::ShowNearestWorlds() {
  const float position = scrollRect->NormalizedPosition() * static_cast<float>(LastIndex());
  for (int index = 0; index <= LastIndex(); ++index) {
    const float presence = PresenceAt(position - static_cast<float>(index));
    ChapterButton& button = *chapterButtons[index];
    if (auto* group = button.GetObject().Get<engine::ui::CanvasGroup>()) group->SetAlpha(presence);
    // An island grows as its world comes in and stays large until it is nearly gone, so that two islands in view
    // are as large as they can be without touching.
    engine::Object& island = button.island3D->GetObject();
    island.SetActive(presence > 0);
    // The pop of a world that has just been unlocked has its own scale.
    if (!engine::tween::IsTweening(&island)) island.SetLocalScale(presence * (2 - presence));
  }
}

int SwipeMenu::NearestIndex() const {
  const float index = std::nearbyint(scrollRect->NormalizedPosition() * static_cast<float>(LastIndex()));
  return std::clamp(engine::SaturatingCast<int>(index), 0, LastIndex());
}

void SwipeMenu::DEBUG_UnlockAllWorlds() {
  ChapterManager& worlds = *References().ChapterManager;
  Progress().bestChapterWave = {worlds.ChapterCount(), worlds.WaveNumber(worlds.ChapterCount())};
  for (ChapterButton* button : chapterButtons) button->SetAppearance(true);
}

}  // namespace game
