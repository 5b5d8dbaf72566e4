/*
 * Declares the registration functions for the multiplier package's types and package.
 */
#pragma once

namespace game {

void RegisterMultiplierTypes();
void RegisterMultiplierPackage();

}  // namespace game
