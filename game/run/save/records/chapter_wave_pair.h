#pragma once

#include <compare>
#include <string>

#include "engine/data/type.h"

namespace game {

/// A position in the game: a world and a wave of it, both counted from 1. Ordered by world, then by wave.
struct ChapterWavePair {
  static void Describe(engine::Type<ChapterWavePair>& type);

  /// "(2, 15)"
  std::string ToString() const;
  auto operator<=>(const ChapterWavePair&) const = default;

  int chapter = 0;
  int wave = 0;
};

}  // namespace game
