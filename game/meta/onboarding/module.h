#pragma once

namespace game {

void RegisterOnboardingTypes();

}  // namespace game
