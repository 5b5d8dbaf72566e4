#pragma once

#include <cstddef>
#include <limits>
#include <optional>

namespace game {

/// The values that the game itself can write in a number of the save, or in each number of an array. A file that holds
/// another is mended as it is read: a number beyond the range takes its nearest end, and one that cannot be read at all
/// (a text, a number too large for the field, NaN) takes `otherwise`, or the field's default without it. Attach it in a
/// `Describe` with `.Mark(SaveRange{0, 100})`.
struct SaveRange {
  double min;
  double max;
  std::optional<double> otherwise{};
  /// What a number beyond the range takes, when its feature starts such a value afresh rather than at the nearest end.
  std::optional<double> outside{};
};

/// The most items that the game can write in a list or a map of the save; a file that holds more keeps the first ones.
struct SaveBound {
  std::size_t most;
};

// The ranges that several records share.
inline constexpr double kMostSavedInt = std::numeric_limits<int>::max();
inline constexpr double kMostSavedFloat = std::numeric_limits<float>::max();
/// A balance or a counter.
inline constexpr SaveRange kSavedCount{0, kMostSavedInt};
/// Seconds of play that a counter adds up, such as the total play time: a century of play at the top game speed of
/// ten is more than any player reaches, and still finite, so that no sum or event made of it overflows.
inline constexpr SaveRange kSavedPlaySeconds{0, 10 * 100 * 365.25 * 24 * 60 * 60};
/// The cool-down left to a booster. The longest in the tables is 90 s, which a live-ops multiplier may stretch: a day
/// is far beyond it. Its slot takes it down to the booster's own cool-down when it resumes it.
inline constexpr SaveRange kSavedCooldown{0, 24 * 60 * 60};
/// The top of a permanent turret upgrade.
inline constexpr SaveRange kSavedTurretLevel{0, 60};

}  // namespace game
