#pragma once

namespace game {

/// Light pulses, each sent only when its remote switch and the player's vibration setting are on.
class HapticManager {
 public:
  static void CallHaptic_MoveBox();
  static void CallHaptic_TapScreen();
  static void CallHaptic_TakeDamage();
};

}  // namespace game
