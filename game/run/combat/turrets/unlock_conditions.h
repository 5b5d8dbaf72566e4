#pragma once

#include <functional>
#include <optional>
#include <span>

#include "game/run/save/records/chapter_wave_pair.h"

namespace game {

/// The progress at which the second and the third turret slot open.
struct UnlockConditions {
  /// Takes world, wave, world and wave, as the remote `TURRETS_UNLOCK_CONDITIONS` reads them. Nothing, with the reason
  /// in the log, for numbers that do not hold. `wavesOfWorld` answers a negative number, and logs why, for a world
  /// that does not exist.
  static std::optional<UnlockConditions> From(std::span<const int> numbers,
                                              const std::function<int(int)>& wavesOfWorld);

  ChapterWavePair second;
  ChapterWavePair third;
};

}  // namespace game
