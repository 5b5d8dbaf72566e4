#include "game/run/save/records/chapter_wave_pair.h"

#include <fmt/format.h>

#include "game/run/save/save_range.h"

namespace game {

void ChapterWavePair::Describe(engine::Type<ChapterWavePair>& type) {
  // A world won moves the best on to the next one, so 11 follows the last world.
  type.Field("chapter", &ChapterWavePair::chapter).Mark(SaveRange{1, 11});
  type.Field("wave", &ChapterWavePair::wave).Mark(SaveRange{1, 1000});
}

std::string ChapterWavePair::ToString() const { return fmt::format("({}, {})", chapter, wave); }

}  // namespace game
