#include "game/run/save/records/chapter_wave_pair.h"

#include <fmt/format.h>

namespace game {

void ChapterWavePair::Describe(engine::Type<ChapterWavePair>& type) {
  type.Field("chapter", &ChapterWavePair::chapter);
  type.Field("wave", &ChapterWavePair::wave);
}

std::string ChapterWavePair::ToString() const { return fmt::format("({}, {})", chapter, wave); }

}  // namespace game
