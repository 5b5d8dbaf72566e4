/*
 * Turns the balancing text into ten worlds, or into nothing and one error message. ParseBalancing
 * checks the length, has the text cut into cells, and passes the table to ReadWorlds, which checks
 * its shape and reads each block of rows with a WorldReader. CheckWorlds may then compare the
 * result with the shipped table. A fault at any depth is thrown and caught only in ParseBalancing,
 * so a partly read list never gets out.
 */
#include "game/run/balancing/balancing_text.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <array>
#include <span>
#include <stdexcept>

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/data/data_files.h"
#include "game/run/balancing/dvr.h"
#include "game/run/balancing/world_check.h"

namespace game {
namespace {

// Offsets of the rows within one world's block. The spawn chances take one row for each enemy
// tier, so the turret rows start after them: with four tiers, rows 7 to 10 hold the chances, 11 to
// 13 the turrets, and a block has 14 rows.
enum Row : std::size_t {
  kWorld,
  kTokenDrops,
  kTokenRates,
  kEnemyLife,
  kWaveDuration,
  kWaveNumber,
  kEnemiesSpawned,
  kFirstSpawnRate,
  kTurretModel = kFirstSpawnRate + kEnemyTierCount,
  kTurretRarity,
  kTurretDropRate,
  kRowsPerWorld,
};

constexpr std::size_t kWorldCount = 10;
// The text carries neither theme nor title: a world gets both from the place of its block. This
// list and the next must therefore keep the same order, and a list that is too short would still
// compile, with default values at its end.
constexpr std::array<Theme, kWorldCount> themeOrder{Theme::Desert,   Theme::Forrest,     Theme::City, Theme::Snow,
                                                    Theme::Autumn,   Theme::SandVillage, Theme::Lava, Theme::Mine,
                                                    Theme::Mountain, Theme::River};
constexpr std::array<std::string_view, kWorldCount> titleOrder{
    "Scorching Desert", "Abandoned Forest", "Ruined City",  "Snowy Plain",     "Autumnal Grove",
    "Sand Village",     "Burning Volcano",  "Cristal Cave", "Frozen Mountain", "Flowing River"};

/// Ends the parsing; it never leaves this file.
struct Rejection : std::runtime_error {
  // The prefix is added here, so code that throws gives only the reason.
  explicit Rejection(const std::string& reason) : runtime_error("Error while parsing balancing data: " + reason) {}
};

/// Reads the block of one world.
class WorldReader {
 public:
  WorldReader(const StringDataArray& table, std::size_t index) : table(table), index(index) {}

  World Read() const {
    const remote_rules::WorldTableRanges& ranges = remote_rules::kWorldTable;
    // An eleventh block makes at() throw std::out_of_range here, before any of its cells is read.
    World world{.title = std::string(titleOrder.at(index)), .theme = themeOrder.at(index)};
    world.waveDuration = Bounded(Number<int>(kWaveDuration, 1), ranges.waveSeconds, kWaveDuration, 1);
    world.tokenDrops = Tiers<int>(kTokenDrops, ranges.tokenDrop);
    world.tokenRates = Tiers<float>(kTokenRates, ranges.tokenChance);
    world.enemiesHealth = Tiers<int>(kEnemyLife, ranges.life);
    // Waves run from column 1 until the first column with an empty cell in any of their rows, and
    // columns after that gap are not read. The wave number itself is never parsed; its cell only
    // has to be filled.
    for (std::size_t column = 1; IsFilled(kWaveNumber, kTurretModel, column); ++column) {
      world.waves.push_back(ReadWave(column));
    }
    // Turrets end at their own first gap, so a world may have more waves than turrets, or the
    // reverse. Unlike the waves, an empty list is accepted here.
    for (std::size_t column = 1; IsFilled(kTurretModel, kRowsPerWorld, column); ++column) {
      const TurretType type{Member<Model>(kTurretModel, column), Member<Rarity>(kTurretRarity, column)};
      const int chance = Bounded(Number<int>(kTurretDropRate, column), ranges.dropChance, kTurretDropRate, column);
      world.turretsDropped.push_back({type, chance});
    }
    if (world.waves.empty()) throw Rejection(fmt::format("world {} has no waves.", index + 1));
    CheckRolls(world);
    return world;
  }

 private:
  /// The Part's reading of spawn chances: a roll from 0 to 99 beyond the sum of a wave's chances sends nobody, so a
  /// wave whose chances leave most rolls empty spawns a few of its enemies, and its last wave never ends.
  void CheckRolls(const World& world) const {
    for (std::size_t wave = 0; wave < world.waves.size(); ++wave) {
      const int sending = world.waves[wave].SendingRolls();
      // Doubling avoids a division that would round: of 100 rolls, 50 that send an enemy are
      // enough and 49 are not.
      if (sending * 2 < kSpawnRolls) {
        throw Rejection(fmt::format(
            "wave {} of world {} has the spawn chances {}, which send an enemy on {} rolls of {}: at least half "
            "must, as the chances are percentages.",
            wave + 1, index + 1, fmt::join(world.waves[wave].enemyRates, ","), sending, kSpawnRolls));
      }
    }
  }

  /// A cell outside the range of its quantity rejects the table, as a remote number outside its range is refused.
  template <class T, class Bound>
  T Bounded(T value, const NumberRule<Bound>& rule, std::size_t row, std::size_t column) const {
    if (rule.Accepts(static_cast<Bound>(value))) return value;
    throw OutOfRange(rule.Description(), row, column);
  }

  // The message counts rows from the top of the whole table but worlds from 1, so offset 3 in the
  // second block is reported as row 17 of world 2.
  Rejection OutOfRange(std::string_view accepted, std::size_t row, std::size_t column) const {
    return Rejection(fmt::format("the cell ({},{}) of world {} holds [{}], which is not {}.", TableRow(row), column,
                                 index + 1, engine::ForLog(Cell(row, column)), accepted));
  }

  Wave ReadWave(std::size_t column) const {
    const remote_rules::WorldTableRanges& ranges = remote_rules::kWorldTable;
    Wave wave{.enemiesSpawned = Bounded(Number<int>(kEnemiesSpawned, column), ranges.enemies, kEnemiesSpawned, column)};
    std::size_t row = kFirstSpawnRate;
    // The chances of one wave lie below each other in a single column, one row for each tier.
    for (float& rate : wave.enemyRates) {
      rate = Bounded(Number<float>(row, column), ranges.spawnChance, row, column);
      ++row;
    }
    return wave;
  }

  template <class T, class Bound>
  ByEnemyTier<T> Tiers(Row row, const NumberRule<Bound>& rule) const {
    // Here the tiers lie side by side in one row, from column 1 on. A table too narrow for them
    // makes Cell throw std::out_of_range.
    ByEnemyTier<T> values;
    std::size_t column = 1;
    for (T& value : values) {
      value = Bounded(Number<T>(row, column), rule, row, column);
      ++column;
    }
    return values;
  }

  template <class T>
  T Number(std::size_t row, std::size_t column) const {
    const std::string_view text = engine::Trim(Cell(row, column));
    if (const auto number = engine::ParseNumber<T>(text)) return *number;
    // Every quantity's range lies within 32 bits, so a whole number wider than that is outside it.
    if (std::is_integral_v<T> && IsWholeNumber(text)) throw OutOfRange("a 32-bit integer", row, column);
    // Text that is no whole number ends here: \"1.5\" in an integer cell is reported as \"int not
    // found\", while 3000000000 has already been reported as out of range.
    throw NotFound(std::is_integral_v<T> ? "int" : "float", row, column);
  }

  // A sign without digits is not a number, hence the second test for an empty text.
  static bool IsWholeNumber(std::string_view text) {
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
  }

  /// By name or by number.
  template <class Enum>
  Enum Member(Row row, std::size_t column) const {
    const std::string_view text = engine::Trim(Cell(row, column));
    if (const auto named = engine::ParseEnum<Enum>(text)) return *named;
    const auto number = engine::ParseNumber<int>(text);
    // The cast alone would accept any integer, so a number counts only if the enum has a name for
    // it.
    if (number && !engine::EnumName(static_cast<Enum>(*number)).empty()) return static_cast<Enum>(*number);
    throw NotFound(engine::EnumInfoOf<Enum>().Name(), row, column);
  }

  bool IsFilled(Row first, Row end, std::size_t column) const {
    // Ends the callers' loops at the right edge of the table without an exception. The first row
    // can stand for all of them because CheckShape has made their widths equal.
    if (column >= table.front().size()) return false;
    for (std::size_t row = first; row < end; ++row) {
      if (Cell(row, column).empty()) return false;
    }
    return true;
  }

  // The row is not checked, since ReadWorlds only makes readers for complete blocks. The column
  // is, because the readers of fixed columns do not ask for the width first.
  const std::string& Cell(std::size_t row, std::size_t column) const { return table[TableRow(row)].at(column); }
  std::size_t TableRow(std::size_t row) const { return index * kRowsPerWorld + row; }

  Rejection NotFound(std::string_view kind, std::size_t row, std::size_t column) const {
    return Rejection(fmt::format("{} not found in cell ({},{}); found [{}] instead.", kind, TableRow(row), column,
                                 engine::ForLog(Cell(row, column))));
  }

  // Held by reference, so the table must outlive the reader.
  const StringDataArray& table;
  std::size_t index;
};

void CheckShape(const StringDataArray& table) {
  if (table.size() % kRowsPerWorld != 0) {
    throw Rejection(fmt::format("{} rows found; must be a multiple of {}", table.size(), std::size_t{kRowsPerWorld}));
  }
  // An empty table passes the test above, as 0 is a multiple of 14, and is stopped by at(), which
  // throws.
  const std::size_t expected = table.at(0).size();
  for (std::size_t row = 0; row < table.size(); ++row) {
    if (table[row].size() != expected) {
      throw Rejection(fmt::format("row {} has {} columns when {} are expected.", row, table[row].size(), expected));
    }
  }
}

std::vector<World> ReadWorlds(const StringDataArray& table) {
  CheckShape(table);
  std::vector<World> worlds;
  while (worlds.size() < table.size() / kRowsPerWorld) worlds.push_back(WorldReader(table, worlds.size()).Read());
  // Only too few worlds get this far, such as 126 rows, which make nine.
  if (worlds.size() != kWorldCount) {
    throw Rejection(fmt::format("{} worlds found instead of {}", worlds.size(), kWorldCount));
  }
  return worlds;
}

/// Each world against its counterpart in the table that ships as the remote variable's default, which the automatic
/// player is known to win world by world.
void CheckWorlds(const std::vector<World>& worlds) {
  // Read with ReadWorlds and not with ParseBalancing, which by default would judge the shipped
  // table against itself without end. A fault in the shipped table is thrown from here too and
  // rejects the table being judged.
  const std::vector<World> builtIn = ReadWorlds(CreateStringDataArray(ReadBalancingFile(kShippedTableFile)));
  for (std::size_t index = 0; index < worlds.size(); ++index) {
    const int number = static_cast<int>(index) + 1;
    if (const std::optional<std::string> failure = WhyWorldFails(worlds[index], builtIn.at(index), number))
      throw Rejection(*failure);
  }
}

}  // namespace

StringDataArray CreateStringDataArray(std::string_view dataCSV) {
  StringDataArray table;
  // Line feeds become blanks first, so one split serves both separators, and a cell can never
  // contain a blank. \"a,1\\nb,,2\" gives the rows [a][1] and [b][][2].
  for (const std::string& row : engine::Split(engine::ReplaceAll(dataCSV, "\n", " "), ' ')) {
    if (!row.empty()) table.push_back(engine::Split(row, ','));
  }
  return table;
}

// `error` is written only on failure; after a success it keeps what it held.
std::optional<std::vector<World>> ParseBalancing(std::string_view text, std::string& error, Judged judged) {
  try {
    // The limit is 140 * 26 * 25 = 91000 bytes, and a text of exactly that length is still read.
    if (text.size() > kLongestTable) {
      throw Rejection(
          fmt::format("the text is {} bytes long, longer than the {} that a table of {} rows of {} cells "
                      "can be.",
                      text.size(), kLongestTable, kWorldCount * kRowsPerWorld, kMostColumns));
    }
    std::vector<World> worlds = ReadWorlds(CreateStringDataArray(text));
    if (judged == Judged::kAgainstShipped) CheckWorlds(worlds);
    return worlds;
  } catch (const Rejection& rejection) {
    error = rejection.what();
  } catch (const std::out_of_range&) {
    // No rows, too few columns or too many worlds.
    error = "Error while parsing the balancing data. Loading the default chapters.";
  }
  return std::nullopt;
}

std::string ReadBalancingFile(std::string_view path) {
  // A file that yields nothing becomes an empty text, which ParseBalancing then rejects for having
  // no rows. Trimming before the line feeds are replaced keeps a final line feed from becoming a
  // blank at the end.
  const std::string lines = engine::ReplaceAll(engine::DataFiles::Read(path).value_or(""), "\r", "");
  return engine::ReplaceAll(engine::Trim(lines), "\n", " ");
}

}  // namespace game
