/*
 * Binds a booster definition's fields to their names in the data, and scales its cooldown.
 */
#include "game/run/boosters/booster_so.h"

#include "engine/render/assets/sprite.h"
#include "game/run/balancing/dvr.h"

namespace game {

void BoosterSO::Describe(engine::Type<BoosterSO>& record) {
  record.Field("boosterType", &BoosterSO::type);
  record.Field("icon", &BoosterSO::icon);
  record.Field("description", &BoosterSO::description);
  record.Field("cooldown", &BoosterSO::cooldown);
  record.Field("timedBuff", &BoosterSO::timedBuff);
  record.Field("buffDuration", &BoosterSO::buffDuration);
}

// The multiplier is read at each call, not stored: a cooldown of 30 with a multiplier of 0.5 gives
// 15.
float BoosterSO::Cooldown() const { return cooldown * static_cast<float>(DVR::BOOSTER_COOLDOWN_MULTIPLIER()); }

}  // namespace game
