/*
 * Feeds world tables to the balancing loader as text and checks the parsed worlds, the exact log
 * lines and which table is in use afterwards. Helpers split a valid table into cells, change some
 * and join them again, so a case differs from a good table just where it means to. A table is a
 * run of blocks of 14 rows, one block per world, and the values of a row start at column 1. Texts
 * reach the loader through the remote variable or go straight to its parser. One faulty cell costs
 * the whole table: the first life of world 4 is 67 in the fallback table and 90 in the built-in
 * one.
 */
#include <fmt/format.h>

#include <cmath>
#include <optional>

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "game/run/balancing/balancing_loader.h"
#include "game/run/balancing/balancing_text.h"
#include "game/run/balancing/dvr.h"
#include "sdk/services/variables/dynamic_variable.h"
#include "tests/support/sdk/sdk_test.h"

namespace game {
namespace {

using testing::ElementsAre;
using BalancingTest = tests::SdkTest;

// Undoes the split into cells. Nothing is quoted, so a cell that holds a comma becomes two cells
// when the text is read again.
std::string TextOf(const StringDataArray& table) {
  std::string text;
  for (const auto& row : table) text += engine::Join(row, ",") + "\n";
  return text;
}

// Row and column count from 0 over the whole table, as in the loader's messages, and must exist.
// Row 14 + 6 is row 6 of the second world.
std::string WithCellOf(std::string_view text, std::size_t row, std::size_t column, std::string cell) {
  StringDataArray table = CreateStringDataArray(text);
  table[row][column] = std::move(cell);
  return TextOf(table);
}

std::string WithCell(std::size_t row, std::size_t column, std::string cell) {
  return WithCellOf(DVR::BALANCING_WORLDS(), row, column, std::move(cell));
}

// Repeats the built-in rows from the top when more are asked for than there are, so 154 rows make
// eleven complete worlds.
std::string WithRows(std::size_t count) {
  const StringDataArray builtIn = CreateStringDataArray(DVR::BALANCING_WORLDS());
  StringDataArray table;
  while (table.size() < count) table.push_back(builtIn[table.size() % builtIn.size()]);
  return TextOf(table);
}

TEST_F(BalancingTest, TheBuiltInTextGivesTenWorlds) {
  auto& loader = engine::Object::Create("Loader").Add<BalancingLoader>();
  loader.LoadWorldBalancing();
  std::vector<std::size_t> waveCounts;
  for (const World& each : loader.chapters) waveCounts.push_back(each.waves.size());
  ASSERT_THAT(waveCounts, ElementsAre(10, 15, 20, 25, 25, 25, 25, 25, 25, 25));

  const World& fourth = loader.chapters[3];
  EXPECT_EQ(fourth.title, "Snowy Plain");
  EXPECT_EQ(fourth.theme, Theme::Snow);
  EXPECT_EQ(fourth.waveDuration, 45);
  EXPECT_THAT(fourth.tokenDrops, ElementsAre(12, 25, 30, 40));
  EXPECT_THAT(fourth.tokenRates, ElementsAre(50, 70, 80, 90));
  EXPECT_THAT(fourth.enemiesHealth, ElementsAre(90, 250, 500, 1000));
  EXPECT_EQ(fourth.waves.back().enemiesSpawned, 110);
  EXPECT_THAT(fourth.waves.back().enemyRates, ElementsAre(10, 0, 25, 35));
  ASSERT_EQ(fourth.turretsDropped.size(), 3);
  EXPECT_EQ(fourth.turretsDropped[1].turretType.ToString(), "Freeze_Rare");
  EXPECT_EQ(fourth.turretsDropped[1].dropChance, 34);
}

TEST_F(BalancingTest, TheServersTextIsUsedAndAnEmptyCellEndsTheWaves) {
  auto& loader = engine::Object::Create("Loader").Add<BalancingLoader>();
  // Row 5 numbers the waves, and its first empty cell ends them. Clearing column 4 leaves columns
  // 1 to 3, hence three waves.
  sdk::DynamicVariable<std::string>::Set("BALANCING_WORLDS", WithCell(5, 4, ""));
  loader.LoadWorldBalancing();
  EXPECT_EQ(loader.chapters[0].waves.size(), 3);

  // A number is accepted for the model as well as a name, and 12 stands for VIP.
  loader.ParseBalancingString(WithCell(11, 1, "12"));
  EXPECT_EQ(loader.chapters[0].turretsDropped[0].turretType.model, Model::VIP);
}

TEST_F(BalancingTest, AFaultyTextIsReportedAndReplacedByTheFallbackTable) {
  const std::string prefix = "Error while parsing balancing data: ";
  const std::string general = "Error while parsing the balancing data. Loading the default chapters.";
  // Faults without a message of their own end in this general one, such as a text that is empty or
  // holds too many worlds. In the case with the lone comma, the last of 26 cells splits in two and
  // the row has 27.
  const std::pair<std::string, std::string> cases[] = {
      {WithRows(139), prefix + "139 rows found; must be a multiple of 14"},
      {WithRows(126), prefix + "9 worlds found instead of 10"},
      {WithRows(154), general},
      {"", general},
      {"a a a a a a a a a a a a a a", general},
      {WithCell(5, 25, ","), prefix + "row 5 has 27 columns when 26 are expected."},
      {WithCell(18, 1, "30s"), prefix + "int not found in cell (18,1); found [30s] instead."},
      {WithCell(2, 3, "NaN"), prefix + "float not found in cell (2,3); found [NaN] instead."},
      {WithCell(12, 1, "common"), prefix + "Rarity not found in cell (12,1); found [common] instead."},
      {WithCell(11, 2, "13"), prefix + "Model not found in cell (11,2); found [13] instead."},
      {WithCell(20, 1, ""), prefix + "world 2 has no waves."},
      {WithCell(4, 1, "0"), prefix + "the cell (4,1) of world 1 holds [0], which is not from 1 to 3600."},
  };
  auto& loader = engine::Object::Create("Loader").Add<BalancingLoader>();
  for (const auto& [text, error] : cases) {
    // Emptied first, so that the ten worlds found below must come from this parse and not from the
    // case before.
    loader.chapters.clear();
    loader.ParseBalancingString(text);
    EXPECT_EQ(log.Errors().back(), error);
    ASSERT_EQ(loader.chapters.size(), 10);
    EXPECT_THAT(loader.chapters[3].enemiesHealth, ElementsAre(67, 169, 253, 506));
  }
}

/// The built-in text with `cell` in `row` of every world's block, in each column of a wave.
std::string InEveryWave(std::size_t row, const std::string& cell) {
  constexpr std::size_t kRowsPerWorld = 14, kWaveNumberRow = 5;
  StringDataArray table = CreateStringDataArray(DVR::BALANCING_WORLDS());
  for (std::size_t block = 0; block < table.size(); block += kRowsPerWorld) {
    const std::vector<std::string>& waveNumbers = table[block + kWaveNumberRow];
    // Stops at the first empty wave number, so the cells behind a world's last wave stay
    // untouched.
    for (std::size_t column = 1; column < waveNumbers.size() && !waveNumbers[column].empty(); ++column) {
      table[block + row][column] = cell;
    }
  }
  return TextOf(table);
}

/// The built-in text with every number of `row` in every world's block multiplied by `factor`, as whole numbers.
std::string Scaled(std::size_t row, double factor, std::size_t worlds = 10) {
  constexpr std::size_t kRowsPerWorld = 14;
  StringDataArray table = CreateStringDataArray(DVR::BALANCING_WORLDS());
  for (std::size_t block = 0; block < worlds * kRowsPerWorld; block += kRowsPerWorld) {
    for (std::size_t column = 1; column < table[block + row].size(); ++column) {
      std::string& cell = table[block + row][column];
      // The product is cut to an `int`, so it must fit one: a life of 20 times 2.5 gives 50. Empty
      // cells are skipped because they have no number to convert.
      if (!cell.empty()) cell = std::to_string(static_cast<int>(std::stoi(cell) * factor));
    }
  }
  return TextOf(table);
}

/// The built-in text with each wave's spawn chances divided by their sum, as fractions that add up to 1.
std::string ChancesAsFractions() {
  StringDataArray table = CreateStringDataArray(DVR::BALANCING_WORLDS());
  for (std::size_t block = 0; block < table.size(); block += 14) {
    for (std::size_t column = 1; column < table[block + 5].size() && !table[block + 5][column].empty(); ++column) {
      float sum = 0;
      // The sum has to be complete before the cells are overwritten, as the division below reads
      // the same cells. Chances of 100,0,0,0 become 1,0,0,0, which the loader takes for one
      // percent.
      for (std::size_t row = 7; row <= 10; ++row) sum += std::stof(table[block + row][column]);
      for (std::size_t row = 7; row <= 10; ++row) {
        table[block + row][column] = engine::NumberText(std::stof(table[block + row][column]) / sum);
      }
    }
  }
  return TextOf(table);
}

TEST_F(BalancingTest, ATableThatParsesButCannotBeWonIsReplacedByTheFallbackTable) {
  const std::string prefix = "Error while parsing balancing data: ";
  std::string noChance = DVR::BALANCING_WORLDS();
  // Rows 7 to 10 hold the spawn chances of the four enemy tiers. With all of them 0, wave 1 sends
  // nobody.
  for (std::size_t row = 7; row <= 10; ++row) noChance = WithCellOf(noChance, row, 1, "0");
  std::string firstWaveOfTier4 = DVR::BALANCING_WORLDS();
  for (std::size_t row = 7; row <= 10; ++row) firstWaveOfTier4 = WithCellOf(firstWaveOfTier4, row, 1, "0");
  // Wave 1 now sends the strongest tier alone, which the starting turret can't kill in time.
  firstWaveOfTier4 = WithCellOf(firstWaveOfTier4, 10, 1, "100");
  const std::string strandsTutorial =
      "world 1 strands a new player in the tutorial: 0 of 100 rolls of its first wave send an enemy that the starting "
      "turret can kill in its walk of the lane, one with a life of 55 at most.";
  // The loader names the first cell or wave that breaks a rule, so a fault put in all waves is
  // reported for column 1 of world 1. The rates in the messages are life per second: 4 enemies
  // with 20 life in 30 seconds give 2.7, and four times as many enemies give 10.7, above the limit
  // of three times. Waves seven times as long stretch a run from 300 seconds to 2100, above the
  // limit of six times.
  const std::pair<std::string, std::string> cases[] = {
      // Quantities outside their ranges.
      {InEveryWave(6, "-4"), "the cell (6,1) of world 1 holds [-4], which is not from 1 to 10000."},
      {WithCell(14 + 6, 15, "2147483647"),
       "the cell (20,15) of world 2 holds [2147483647], which is not from 1 to 10000."},
      {WithCell(8, 3, "-50"), "the cell (8,3) of world 1 holds [-50], which is not from 0 to 100."},
      {WithCell(3, 2, "0"), "the cell (3,2) of world 1 holds [0], which is not from 1 to 1000000000."},
      {WithCell(14 + 1, 4, "-7"), "the cell (15,4) of world 2 holds [-7], which is not from 0 to 10000."},
      {WithCell(1, 1, "2147483647"), "the cell (1,1) of world 1 holds [2147483647], which is not from 0 to 10000."},
      {WithCell(2, 1, "-1"), "the cell (2,1) of world 1 holds [-1], which is not from 0 to 100."},
      {WithCell(13, 2, "-25"), "the cell (13,2) of world 1 holds [-25], which is not from 0 to 100."},
      {WithCell(4, 1, "86400"), "the cell (4,1) of world 1 holds [86400], which is not from 1 to 3600."},
      // Chances that leave most rolls empty, read as the wave loop reads them.
      {noChance,
       "wave 1 of world 1 has the spawn chances 0,0,0,0, which send an enemy on 0 rolls of 100: at least half must, "
       "as the chances are percentages."},
      {ChancesAsFractions(),
       "wave 1 of world 1 has the spawn chances 1,0,0,0, which send an enemy on 1 rolls of 100: at least half must, "
       "as the chances are percentages."},
      // A first world that a new player cannot get through.
      {WithCell(3, 1, "80"), strandsTutorial},
      {Scaled(3, 5), strandsTutorial},
      {firstWaveOfTier4, strandsTutorial},
      {Scaled(6, 4, 1),
       "wave 1 of world 1 sends 10.7 life a second, more than 3 times the 2.7 of the built-in wave: a player cannot "
       "win the world."},
      {Scaled(1, 0, 1),
       "world 1 drops 0 tokens in a run of its 10 waves, fewer than the 157 that a player needs to grow as the "
       "world asks."},
      {Scaled(4, 7, 1), "a run through world 1 lasts 2100 seconds, more than 6 times the 300 of the built-in one."},
  };
  auto& loader = engine::Object::Create("Loader").Add<BalancingLoader>();
  for (const auto& [text, error] : cases) {
    loader.chapters.clear();
    sdk::DynamicVariable<std::string>::Set("BALANCING_WORLDS", text);
    loader.LoadWorldBalancing();
    // Fatal, because `back()` on an empty list below would be undefined.
    ASSERT_FALSE(log.Errors().empty()) << error;
    EXPECT_EQ(log.Errors().back(), prefix + error);
    ASSERT_EQ(loader.chapters.size(), 10);
    // These values belong to the fallback table, which shows that no part of the refused text was
    // kept.
    EXPECT_THAT(loader.chapters[3].enemiesHealth, ElementsAre(67, 169, 253, 506));
    EXPECT_EQ(loader.chapters[0].waves[0].enemiesSpawned, 4);
  }
}

// Harder, and still to be won: half as much life again, or twice as many enemies, with the tokens that they drop.
TEST_F(BalancingTest, AHarderTableThatCanBeWonIsUsed) {
  auto& loader = engine::Object::Create("Loader").Add<BalancingLoader>();
  for (const std::string& text : {Scaled(3, 1.5), Scaled(6, 2), Scaled(3, 2.5, 1)}) {
    // The log keeps growing through the loop, so success is measured as no new error since this
    // point.
    const std::size_t errors = log.Errors().size();
    sdk::DynamicVariable<std::string>::Set("BALANCING_WORLDS", text);
    loader.LoadWorldBalancing();
    EXPECT_EQ(log.Errors().size(), errors) << log.Errors().back();
    ASSERT_EQ(loader.chapters.size(), 10);
    // A value other than 67 shows that the text was used and not the fallback table.
    EXPECT_NE(loader.chapters[3].enemiesHealth[0], 67);
  }
  // The last text of the loop multiplies the first world's life of 20 by 2.5. The result, 50,
  // stays under the 55 that the starting turret can handle.
  EXPECT_EQ(loader.chapters[0].enemiesHealth[0], 50);
}

/// The built-in text with every number of `row` in the block of world `number` multiplied by `factor`, rounded to whole
/// numbers however wide, or with every cell of a wave of `row` emptied when `factor` is nothing.
std::string ChangedWorld(int number, std::size_t row, std::optional<double> factor) {
  constexpr std::size_t kRowsPerWorld = 14;
  // Starts from the shipped file, the table against which the loader compares a world.
  StringDataArray table = CreateStringDataArray(ReadBalancingFile(kShippedTableFile));
  std::vector<std::string>& cells = table[(number - 1) * kRowsPerWorld + row];
  for (std::size_t column = 1; column < cells.size(); ++column) {
    if (cells[column].empty()) continue;
    // Written without an exponent and without a cast, so that a product too large for an `int`
    // reaches the loader as digits: 4600 times 1e9 becomes 4600000000000.
    cells[column] = factor ? fmt::format("{:.0f}", std::stod(cells[column]) * *factor) : "";
  }
  return TextOf(table);
}

// Each world is judged against its counterpart in the table that ships, and one that fails costs the whole table.
TEST_F(BalancingTest, EveryWorldThatCannotBeWonOrPaysOutOfProportionIsRefused) {
  constexpr std::size_t kTokenDrops = 1, kLife = 3, kWaveNumber = 5;
  // Too much life, life beyond 32 bits, too few tokens, too many tokens, and no waves at all. With
  // no factor, the wave numbers are emptied.
  const std::pair<std::size_t, std::optional<double>> changes[] = {
      {kLife, 10}, {kLife, 1e9}, {kTokenDrops, 0.01}, {kTokenDrops, 5000}, {kWaveNumber, std::nullopt}};
  auto& loader = engine::Object::Create("Loader").Add<BalancingLoader>();
  for (int number = 2; number <= 10; ++number) {
    for (const auto& [row, factor] : changes) {
      const std::size_t errors = log.Errors().size(), warnings = log.Warnings().size();
      sdk::DynamicVariable<std::string>::Set("BALANCING_WORLDS", ChangedWorld(number, row, factor));
      loader.LoadWorldBalancing();
      // Exactly one new error per load: the first fault found ends the check.
      ASSERT_EQ(log.Errors().size(), errors + 1) << "world " << number << ", row " << row;
      EXPECT_EQ(log.Warnings().size(), warnings);
      // The space after the number matters, as without it "world 1" would also match "world 10".
      EXPECT_THAT(log.Errors().back(), testing::HasSubstr(fmt::format("world {} ", number)));
      EXPECT_LT(log.Errors().back().size(), 300);
      // World 4 comes from the fallback table even when another world was the faulty one.
      EXPECT_THAT(loader.chapters[3].enemiesHealth, ElementsAre(67, 169, 253, 506));
    }

    // Harder by a fifth, and paying half as much again: taken.
    StringDataArray table = CreateStringDataArray(ChangedWorld(number, kLife, 1.2));
    const std::size_t tokenRow = (number - 1) * 14 + kTokenDrops;
    // `ChangedWorld` alters a single row, so the token row of a second changed text is copied into
    // the first to get both changes in one table.
    table[tokenRow] = CreateStringDataArray(ChangedWorld(number, kTokenDrops, 1.5))[tokenRow];
    const std::size_t errors = log.Errors().size();
    sdk::DynamicVariable<std::string>::Set("BALANCING_WORLDS", TextOf(table));
    loader.LoadWorldBalancing();
    ASSERT_EQ(log.Errors().size(), errors) << log.Errors().back();
    const World& changed = loader.chapters[number - 1];
    // The fourth value sits in column 4 of the text but at index 3 once parsed.
    EXPECT_EQ(changed.enemiesHealth[3], std::stoi(table[(number - 1) * 14 + kLife][4]));
    EXPECT_EQ(changed.tokenDrops[3], std::stoi(table[tokenRow][4]));
  }
}

// A text longer than any valid table is refused before it is split, and its log line is cut at that length.
TEST_F(BalancingTest, ATextLongerThanAnyTableIsRefusedWhole) {
  std::string text = ReadBalancingFile(kShippedTableFile);
  while (text.size() <= kLongestTable) text += " " + text;
  auto& loader = engine::Object::Create("Loader").Add<BalancingLoader>();

  // By way of the remote variable, an overlong text is turned down with a warning and the built-in
  // table is used. The parser, given the same text directly below, logs an error instead.
  sdk::DynamicVariable<std::string>::Set("BALANCING_WORLDS", text);
  loader.LoadWorldBalancing();
  ASSERT_EQ(log.Warnings().size(), 1);
  EXPECT_THAT(log.Warnings()[0], testing::HasSubstr(fmt::format("({} bytes), which is not a text of at most {} bytes",
                                                                text.size(), kLongestTable)));
  // The warning must not carry the whole text along.
  EXPECT_LT(log.Warnings()[0].size(), 400);
  // Has to be checked before the direct parse, which does log an error.
  EXPECT_TRUE(log.Errors().empty());
  EXPECT_EQ(loader.chapters[3].enemiesHealth[0], 90);

  loader.ParseBalancingString(text);
  EXPECT_EQ(log.Errors().back(), fmt::format("Error while parsing balancing data: the text is {} bytes long, longer "
                                             "than the {} that a table of 140 rows of 26 cells can be.",
                                             text.size(), kLongestTable));
  std::size_t longest = 0;
  for (const std::string& line : log.All()) longest = std::max(longest, line.size());
  // The longest line holds the text cut at the limit plus a short lead-in, so its length lies just
  // above `kLongestTable`.
  EXPECT_LT(longest, kLongestTable + 100);
  EXPECT_GT(longest, kLongestTable);
}

// The figures that a refusal names.
TEST_F(BalancingTest, ARefusalNamesTheWorldTheWaveAndTheFigure) {
  // The figures follow from the change: ten times the life turns 35 life a second into 350, and
  // four times the tokens turn 180 into 720. The row in a message counts over the whole table, so
  // row 3 of world 9 is 8 × 14 + 3 = 115.
  const std::pair<std::string, std::string> cases[] = {
      {ChangedWorld(2, 3, 10),
       "wave 1 of world 2 sends 350.0 life a second, more than 3 times the 35.0 of the built-in wave: a player cannot "
       "win the world."},
      {ChangedWorld(7, 1, 5000), "the cell (85,1) of world 7 holds [600000], which is not from 0 to 10000."},
      {ChangedWorld(3, 1, 4),
       "waves 1 to 1 of world 3 drop 720 tokens, more than 3 times the 180 of the built-in waves: a run would buy "
       "the upgrades of many."},
      {ChangedWorld(9, 3, 1e9), "the cell (115,1) of world 9 holds [4600000000000], which is not a 32-bit integer."},
      {ChangedWorld(10, 5, std::nullopt), "world 10 has no waves."},
  };
  auto& loader = engine::Object::Create("Loader").Add<BalancingLoader>();
  for (const auto& [text, error] : cases) {
    sdk::DynamicVariable<std::string>::Set("BALANCING_WORLDS", text);
    loader.LoadWorldBalancing();
    EXPECT_EQ(log.Errors().back(), "Error while parsing balancing data: " + error);
  }
}

}  // namespace
}  // namespace game
