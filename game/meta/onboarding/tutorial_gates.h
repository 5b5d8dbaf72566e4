#pragma once

#include "game/run/save/save_manager.h"

// What the tutorial keeps from a new player.
namespace game {

/// The first two waves of the first run, which no ad interrupts.
inline bool IsEarlyOnboarding() {
  return Progress().onboardingStep <= 7 && Progress().currentWave <= 2 && Progress().currentChapterNumber == 1;
}

/// The tutorial has shown the first run and the first upgrade.
inline bool IsPastBasicTutorial() { return Progress().onboardingStep > 10; }

/// Past the basics, and not in the run that is about to teach boosters.
inline bool IsRunUnguided() { return IsPastBasicTutorial() && Progress().onboardingStep != 14; }

}  // namespace game
