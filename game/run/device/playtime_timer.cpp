/*
 * Adds the unscaled time of each unpaused frame to the save, and carries over what the saved float
 * cannot hold.
 */
#include "game/run/device/playtime_timer.h"

#include "engine/core/clock.h"
#include "game/run/save/save_manager.h"

namespace game {

float PlaytimeTimer::Playtime() { return Progress().playtime; }

void PlaytimeTimer::OnUpdate() {
  if (engine::Clock::TimeScale() <= 0) return;
  float& saved = Progress().playtime;
  // The sum is made in double precision. Near 524288 seconds, floats lie 0.0625 apart, so a frame
  // of 0.016 alone would round away each time.
  const double total = saved + carry + engine::Clock::UnscaledDeltaTime();
  saved = static_cast<float>(total);
  // Keeps the rounding error, which is negative after rounding up, so the errors cancel out
  // instead of adding up.
  carry = total - saved;
}

}  // namespace game
