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

namespace game {
namespace {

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
/// An hour a wave, and ten thousand enemies in it, are far beyond the shipped tables (a minute, and 231).
constexpr int kLongestWave = 60 * 60;
constexpr int kMostEnemiesInWave = 10'000;
constexpr std::array<Theme, kWorldCount> themeOrder{Theme::Desert,   Theme::Forrest,     Theme::City, Theme::Snow,
                                                    Theme::Autumn,   Theme::SandVillage, Theme::Lava, Theme::Mine,
                                                    Theme::Mountain, Theme::River};
constexpr std::array<std::string_view, kWorldCount> titleOrder{
    "Scorching Desert", "Abandoned Forest", "Ruined City",  "Snowy Plain",     "Autumnal Grove",
    "Sand Village",     "Burning Volcano",  "Cristal Cave", "Frozen Mountain", "Flowing River"};

/// Ends the parsing; it never leaves this file.
struct Rejection : std::runtime_error {
  explicit Rejection(const std::string& reason) : runtime_error("Error while parsing balancing data: " + reason) {}
};

/// Reads the block of one world.
class WorldReader {
 public:
  WorldReader(const StringDataArray& table, std::size_t index) : table(table), index(index) {}

  World Read() const {
    World world{.title = std::string(titleOrder.at(index)), .theme = themeOrder.at(index)};
    world.waveDuration = Number<int>(kWaveDuration, 1);
    world.tokenDrops = Tiers<int>(kTokenDrops);
    world.tokenRates = Tiers<float>(kTokenRates);
    world.enemiesHealth = Tiers<int>(kEnemyLife);
    for (std::size_t column = 1; IsFilled(kWaveNumber, kTurretModel, column); ++column) {
      world.waves.push_back(ReadWave(column));
    }
    for (std::size_t column = 1; IsFilled(kTurretModel, kRowsPerWorld, column); ++column) {
      const TurretType type{Member<Model>(kTurretModel, column), Member<Rarity>(kTurretRarity, column)};
      world.turretsDropped.push_back({type, Number<int>(kTurretDropRate, column)});
    }
    if (world.waves.empty()) throw Rejection(fmt::format("world {} has no waves.", index + 1));
    if (world.waveDuration <= 0) throw Rejection(fmt::format("world {} needs a positive wave duration.", index + 1));
    CheckPlayable(world);
    return world;
  }

 private:
  /// A table that parses may still leave a world that cannot be won: a wave that sends nobody never ends, and an enemy
  /// without life, a negative drop or a wave that outlasts any session makes no game.
  void CheckPlayable(const World& world) const {
    const int number = static_cast<int>(index) + 1;
    if (world.waveDuration > kLongestWave) {
      throw Rejection(
          fmt::format("world {} has waves of {} seconds, more than {}.", number, world.waveDuration, kLongestWave));
    }
    for (std::size_t tier = 0; tier < kEnemyTierCount; ++tier) {
      if (world.enemiesHealth[tier] <= 0) {
        throw Rejection(fmt::format("world {} gives enemies of tier {} a life of {}: it must be positive.", number,
                                    tier + 1, world.enemiesHealth[tier]));
      }
      if (world.tokenDrops[tier] < 0 || world.tokenRates[tier] < 0) {
        throw Rejection(
            fmt::format("world {} gives enemies of tier {} a token drop of {} at {} percent: neither may "
                        "be negative.",
                        number, tier + 1, world.tokenDrops[tier], world.tokenRates[tier]));
      }
    }
    for (std::size_t wave = 0; wave < world.waves.size(); ++wave) {
      const Wave& each = world.waves[wave];
      if (each.enemiesSpawned <= 0 || each.enemiesSpawned > kMostEnemiesInWave) {
        throw Rejection(fmt::format("wave {} of world {} sends {} enemies: it must send 1 to {}.", wave + 1, number,
                                    each.enemiesSpawned, kMostEnemiesInWave));
      }
      float chance = 0;
      for (const float rate : each.enemyRates) chance += rate;
      if (std::ranges::any_of(each.enemyRates, [](float rate) { return rate < 0; }) || !(chance > 0)) {
        throw Rejection(
            fmt::format("wave {} of world {} has the spawn rates {}: none may be negative, and their sum "
                        "must be positive.",
                        wave + 1, number, fmt::join(each.enemyRates, ",")));
      }
    }
    for (const TurretDropRate& entry : world.turretsDropped) {
      if (entry.dropChance < 0) {
        throw Rejection(fmt::format("world {} drops {} at a chance of {}: it may not be negative.", number,
                                    entry.turretType.ToString(), entry.dropChance));
      }
    }
  }

  Wave ReadWave(std::size_t column) const {
    Wave wave{.enemiesSpawned = Number<int>(kEnemiesSpawned, column)};
    std::size_t row = kFirstSpawnRate;
    for (float& rate : wave.enemyRates) rate = Number<float>(row++, column);
    return wave;
  }

  template <class T>
  ByEnemyTier<T> Tiers(Row row) const {
    ByEnemyTier<T> values;
    std::size_t column = 1;
    for (T& value : values) value = Number<T>(row, column++);
    return values;
  }

  template <class T>
  T Number(std::size_t row, std::size_t column) const {
    if (const auto number = engine::ParseNumber<T>(engine::Trim(Cell(row, column)))) return *number;
    throw NotFound(std::is_integral_v<T> ? "int" : "float", row, column);
  }

  /// By name or by number.
  template <class Enum>
  Enum Member(Row row, std::size_t column) const {
    const std::string_view text = engine::Trim(Cell(row, column));
    if (const auto named = engine::ParseEnum<Enum>(text)) return *named;
    const auto number = engine::ParseNumber<int>(text);
    if (number && !engine::EnumName(static_cast<Enum>(*number)).empty()) return static_cast<Enum>(*number);
    throw NotFound(engine::EnumInfoOf<Enum>().Name(), row, column);
  }

  bool IsFilled(Row first, Row end, std::size_t column) const {
    if (column >= table.front().size()) return false;
    for (std::size_t row = first; row < end; ++row) {
      if (Cell(row, column).empty()) return false;
    }
    return true;
  }

  const std::string& Cell(std::size_t row, std::size_t column) const { return table[TableRow(row)].at(column); }
  std::size_t TableRow(std::size_t row) const { return index * kRowsPerWorld + row; }

  Rejection NotFound(std::string_view kind, std::size_t row, std::size_t column) const {
    return Rejection(fmt::format("{} not found in cell ({},{}); found [{}] instead.", kind, TableRow(row), column,
                                 Cell(row, column)));
  }

  const StringDataArray& table;
  std::size_t index;
};

void CheckShape(const StringDataArray& table) {
  if (table.size() % kRowsPerWorld != 0) {
    throw Rejection(fmt::format("{} rows found; must be a multiple of {}", table.size(), std::size_t{kRowsPerWorld}));
  }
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
  if (worlds.size() != kWorldCount) {
    throw Rejection(fmt::format("{} worlds found instead of {}", worlds.size(), kWorldCount));
  }
  return worlds;
}

}  // namespace

StringDataArray CreateStringDataArray(std::string_view dataCSV) {
  StringDataArray table;
  for (const std::string& row : engine::Split(engine::ReplaceAll(dataCSV, "\n", " "), ' ')) {
    if (!row.empty()) table.push_back(engine::Split(row, ','));
  }
  return table;
}

std::optional<std::vector<World>> ParseBalancing(std::string_view text, std::string& error) {
  try {
    return ReadWorlds(CreateStringDataArray(text));
  } catch (const Rejection& rejection) {
    error = rejection.what();
  } catch (const std::out_of_range&) {
    // No rows, too few columns or too many worlds.
    error = "Error while parsing the balancing data. Loading the default chapters.";
  }
  return std::nullopt;
}

std::string ReadBalancingFile(std::string_view path) {
  const std::string lines = engine::ReplaceAll(engine::DataFiles::Read(path).value_or(""), "\r", "");
  return engine::ReplaceAll(engine::Trim(lines), "\n", " ");
}

}  // namespace game
