#include "game/run/combat/turrets/unlock_conditions.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace game {
namespace {

using Numbers = std::array<int, 4>;

std::optional<Numbers> ParseNumbers(std::string_view text) {
  const std::vector<std::string> elements = engine::Split(engine::Trim(text), ',');
  Numbers numbers{};
  if (elements.size() != numbers.size()) {
    engine::Log::Error("Error while parsing the Zarvo value [{}]: only {} elements found.", text, elements.size());
    return std::nullopt;
  }
  for (std::size_t index = 0; index < numbers.size(); ++index) {
    const std::optional<int> number = engine::ParseNumber<int>(engine::Trim(elements[index]));
    if (!number || *number < 1) {
      engine::Log::Error("Error while parsing element {} ({}) of the Zarvo value [{}]: {}", index, elements[index],
                         text, number ? "all values must be positive." : "invalid input.");
      return std::nullopt;
    }
    numbers[index] = *number;
  }
  return numbers;
}

bool FitsWorld(ChapterWavePair condition, int waves, std::string_view turret, std::string_view text) {
  if (condition.wave <= waves) return true;
  engine::Log::Error(
      "Error while parsing the Zarvo value [{}]: the wave to unlock {} is greater than the number of waves in the "
      "chapter {}",
      text, turret, condition.chapter);
  return false;
}

}  // namespace

std::optional<UnlockConditions> UnlockConditions::Parse(std::string_view text,
                                                        const std::function<int(int)>& wavesOfWorld) {
  const std::optional<Numbers> numbers = ParseNumbers(text);
  if (!numbers) return std::nullopt;

  const ChapterWavePair second{(*numbers)[0], (*numbers)[1]};
  const ChapterWavePair third{(*numbers)[2], (*numbers)[3]};
  if (second >= third) {
    engine::Log::Error(
        "Error while parsing the Zarvo value [{}]: the second turret must be unlocked strictly before the third "
        "turret.",
        text);
    return std::nullopt;
  }

  const int secondWaves = wavesOfWorld(second.chapter);
  const int thirdWaves = wavesOfWorld(third.chapter);
  if (secondWaves < 0 || thirdWaves < 0) return std::nullopt;
  if (!FitsWorld(second, secondWaves, "second turret", text)) return std::nullopt;
  if (!FitsWorld(third, thirdWaves, "third turret", text)) return std::nullopt;
  return UnlockConditions{second, third};
}

}  // namespace game
