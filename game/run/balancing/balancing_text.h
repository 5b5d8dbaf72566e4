#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/run/balancing/world.h"

// The balancing text: rows between blanks or line feeds, cells between commas, and 14 rows for each of ten worlds.
// A row is known by its place in the block, and its first cell is a label that is not read. See data/balancing/.
namespace game {

using StringDataArray = std::vector<std::vector<std::string>>;

/// The table that stands when another is rejected.
inline constexpr std::string_view kFallbackTableFile = "balancing/fallback_worlds.csv";
/// The default of the remote variable, against whose worlds those of a server's table are judged.
inline constexpr std::string_view kShippedTableFile = "balancing/worlds.csv";

/// The longest text that a valid table can be: ten worlds of 14 rows, each of the label and 25 values, as the tables
/// that ship are, each cell with its separator no longer than the longest label ("TokenDropRateByEnemyTier") and a
/// comma. Any longer text is refused before it is split, since its rows and cells would cost many times its length.
inline constexpr std::size_t kMostColumns = 26;
inline constexpr std::size_t kLongestCell = 25;
inline constexpr std::size_t kLongestTable = 140 * kMostColumns * kLongestCell;

/// Whether the worlds of a table are judged against those of the table that ships. The game's own tables are not.
enum class Judged { kAgainstShipped, kNot };

/// The cells of each row. Empty rows are dropped, empty cells kept.
StringDataArray CreateStringDataArray(std::string_view dataCSV);

/// The ten worlds; nothing if the text is longer than a valid table, has any fault, a quantity outside its range, a
/// wave that most rolls leave empty, or a world that a player cannot win or that pays out of proportion, and `error`
/// then names the first.
std::optional<std::vector<World>> ParseBalancing(std::string_view text, std::string& error,
                                                 Judged judged = Judged::kAgainstShipped);

/// A table that ships with the game, on one line as the server sends it.
std::string ReadBalancingFile(std::string_view path);

}  // namespace game
