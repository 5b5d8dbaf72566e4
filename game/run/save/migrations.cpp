/*
 * Rewrites parts of a loaded progression in place, depending on the app version stored in the
 * save. The steps run from the oldest versions to the newest, and one save can match several:
 * "0.5" gets its tokens and then restarts at step 11. A save without a version, or with one in no
 * list, is left unchanged.
 */
#include "game/run/save/migrations.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>

#include "engine/core/saturating.h"
#include "game/run/save/save_container.h"

namespace game {
namespace {

using Progression = SaveContainer::Progression;

void SplitCoinsIntoTokens(Progression& progression) {
  // Integer division: 100 coins give 33 tokens of each kind, and the coins stay.
  progression.tokenDamage = progression.tokenFireRate = progression.tokenHealth = progression.coin / 3;
}

void RestartAtTutorialStep(Progression& progression, int step) {
  progression.onboardingStep = step;
  progression.currentWave = 1;
  progression.currentWaveTimer = 0;
}

void MoveAttemptsIntoDictionary(Progression& progression) {
  int world = 0;
  // The position in the old list is the world's index, counted from 0.
  for (const int attempts : progression.worldAttempt) progression.worldAttemptsDictionary.SetAttempt(world++, attempts);
}

void MoveTierFiveBoxesLeft(Progression& progression) {
  for (GridObjectData& box : progression.gridData.GridObjectDatas) {
    if (box.Tier == 5) box.X = engine::SaturatingSubtract(box.X, 1);
  }
}

}  // namespace

void PatchLoadedSave(SaveContainer& save) {
  const auto isFrom = [&save](std::initializer_list<std::string_view> versions) {
    // Compares whole strings, not version order, so each affected release must be listed.
    return save.appVersion && std::ranges::find(versions, *save.appVersion) != versions.end();
  };
  if (isFrom({"0.4.1", "0.5", "0.5.1"})) SplitCoinsIntoTokens(save.progression);
  if (isFrom({"0.4.1", "0.5", "0.5.1", "0.6"})) RestartAtTutorialStep(save.progression, 11);
  if (isFrom({"0.8"})) MoveAttemptsIntoDictionary(save.progression);
  if (isFrom({"0.9.1", "0.10", "0.11"})) MoveTierFiveBoxesLeft(save.progression);
  if (isFrom({"0.13", "0.13.1", "0.13.2"})) RestartAtTutorialStep(save.progression, 19);
}

}  // namespace game
