/*
 * Sends three kinds of game event through one gate, so that they differ only in their remote
 * switch. Both conditions are read at each call, and nothing is remembered here.
 */
#include "game/run/device/haptic_manager.h"

#include "game/run/balancing/dvr.h"
#include "game/run/save/save_manager.h"
#include "platform/haptics.h"

namespace game {
namespace {

void PulseIf(bool remoteSwitch) {
  if (remoteSwitch && PlayerSettings().isVibrationsOn) platform::GetHaptics().PlayLightPulse();
}

}  // namespace

void HapticManager::CallHaptic_MoveBox() { PulseIf(DVR::HAPTIC_MOVE_BOX()); }
void HapticManager::CallHaptic_TapScreen() { PulseIf(DVR::HAPTIC_TAP_SCREEN()); }
void HapticManager::CallHaptic_TakeDamage() { PulseIf(DVR::HAPTIC_TAKE_DAMAGE()); }

}  // namespace game
