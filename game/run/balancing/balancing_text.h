#pragma once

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

/// The cells of each row. Empty rows are dropped, empty cells kept.
StringDataArray CreateStringDataArray(std::string_view dataCSV);

/// The ten worlds; nothing if the text has any fault, a quantity outside its range, a wave that most rolls leave
/// empty, or a first world that strands a new player, and `error` then names the first.
std::optional<std::vector<World>> ParseBalancing(std::string_view text, std::string& error);

/// A table that ships with the game, on one line as the server sends it.
std::string ReadBalancingFile(std::string_view path);

}  // namespace game
