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
inline constexpr SaveRange kSavedSeconds{0, kMostSavedFloat};
/// The top of a permanent turret upgrade.
inline constexpr SaveRange kSavedTurretLevel{0, 60};

}  // namespace game
