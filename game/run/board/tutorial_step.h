#pragma once

#include "game/game_references.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/run/save/save_manager.h"

namespace game {

/// The tutorial while it is at `step`; otherwise null.
inline NewOnboardingManager* TutorialAt(NewOnboardingManager::Step step) {
  return Progress().onboardingStep == step ? References().newOnboarding.Get() : nullptr;
}

}  // namespace game
