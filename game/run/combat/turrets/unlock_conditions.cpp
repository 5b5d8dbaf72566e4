/*
 * Checks the remote numbers that say when the extra turret slots open, and builds the conditions
 * only if all checks pass. The checks run from the count to the order to the worlds, and the first
 * failure ends them.
 */
#include "game/run/combat/turrets/unlock_conditions.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <string>

#include "engine/core/log.h"

namespace game {
namespace {

constexpr std::size_t kNumbers = 4;

// The last wave of a world is allowed: with 10 waves, wave 10 passes and wave 11 is refused.
bool FitsWorld(ChapterWavePair condition, int waves, std::string_view turret, std::string_view text) {
  if (condition.wave <= waves) return true;
  engine::Log::Error(
      "Error while parsing the Zarvo value [{}]: the wave to unlock {} is greater than the number of waves in the "
      "chapter {}",
      text, turret, condition.chapter);
  return false;
}

}  // namespace

std::optional<UnlockConditions> UnlockConditions::From(std::span<const int> numbers,
                                                       const std::function<int(int)>& wavesOfWorld) {
  const std::string text = fmt::format("{}", fmt::join(numbers, ","));
  if (numbers.size() != kNumbers) {
    engine::Log::Error("Error while parsing the Zarvo value [{}]: only {} elements found.", text, numbers.size());
    return std::nullopt;
  }
  const ChapterWavePair second{numbers[0], numbers[1]};
  const ChapterWavePair third{numbers[2], numbers[3]};
  // Equal conditions are refused too, so 1,5,1,5 fails.
  if (second >= third) {
    engine::Log::Error(
        "Error while parsing the Zarvo value [{}]: the second turret must be unlocked strictly before the third "
        "turret.",
        text);
    return std::nullopt;
  }

  const int secondWaves = wavesOfWorld(second.chapter);
  const int thirdWaves = wavesOfWorld(third.chapter);
  // No message here, since `wavesOfWorld` has already logged the reason. This must come before
  // `FitsWorld`, which would report a negative count as a wave that is too high.
  if (secondWaves < 0 || thirdWaves < 0) return std::nullopt;
  if (!FitsWorld(second, secondWaves, "second turret", text)) return std::nullopt;
  if (!FitsWorld(third, thirdWaves, "third turret", text)) return std::nullopt;
  return UnlockConditions{second, third};
}

}  // namespace game
