/*
 * Declares the registration calls for the missions' types and package.
 */
#pragma once

namespace game {

void RegisterMissionTypes();
void RegisterMissionsPackage();

}  // namespace game
