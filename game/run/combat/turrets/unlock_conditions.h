#pragma once

#include <functional>
#include <optional>
#include <string_view>

#include "game/run/save/records/chapter_wave_pair.h"

namespace game {

/// The progress at which the second and the third turret slot open.
struct UnlockConditions {
  /// Reads "world,wave,world,wave". Nothing, with the reason in the log, for a text that does not hold.
  /// `wavesOfWorld` answers a negative number, and logs why, for a world that does not exist.
  static std::optional<UnlockConditions> Parse(std::string_view text, const std::function<int(int)>& wavesOfWorld);

  ChapterWavePair second;
  ChapterWavePair third;
};

}  // namespace game
