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

std::string TextOf(const StringDataArray& table) {
  std::string text;
  for (const auto& row : table) text += engine::Join(row, ",") + "\n";
  return text;
}

std::string WithCellOf(std::string_view text, std::size_t row, std::size_t column, std::string cell) {
  StringDataArray table = CreateStringDataArray(text);
  table[row][column] = std::move(cell);
  return TextOf(table);
}

std::string WithCell(std::size_t row, std::size_t column, std::string cell) {
  return WithCellOf(DVR::BALANCING_WORLDS(), row, column, std::move(cell));
}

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
  sdk::DynamicVariable<std::string>::Set("BALANCING_WORLDS", WithCell(5, 4, ""));
  loader.LoadWorldBalancing();
  EXPECT_EQ(loader.chapters[0].waves.size(), 3);

  loader.ParseBalancingString(WithCell(11, 1, "12"));
  EXPECT_EQ(loader.chapters[0].turretsDropped[0].turretType.model, Model::VIP);
}

TEST_F(BalancingTest, AFaultyTextIsReportedAndReplacedByTheFallbackTable) {
  const std::string prefix = "Error while parsing balancing data: ";
  const std::string general = "Error while parsing the balancing data. Loading the default chapters.";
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
      {WithCell(4, 1, "0"), prefix + "world 1 needs a positive wave duration."},
  };
  auto& loader = engine::Object::Create("Loader").Add<BalancingLoader>();
  for (const auto& [text, error] : cases) {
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
    for (std::size_t column = 1; column < waveNumbers.size() && !waveNumbers[column].empty(); ++column) {
      table[block + row][column] = cell;
    }
  }
  return TextOf(table);
}

TEST_F(BalancingTest, ATableThatParsesButCannotBeWonIsReplacedByTheFallbackTable) {
  const std::string prefix = "Error while parsing balancing data: ";
  std::string noChance = DVR::BALANCING_WORLDS();
  for (std::size_t row = 7; row <= 10; ++row) noChance = WithCellOf(noChance, row, 1, "0");
  const std::pair<std::string, std::string> cases[] = {
      {InEveryWave(6, "-4"), "wave 1 of world 1 sends -4 enemies: it must send 1 to 10000."},
      {InEveryWave(6, "0"), "wave 1 of world 1 sends 0 enemies: it must send 1 to 10000."},
      {WithCell(14 + 6, 15, "2147483647"), "wave 15 of world 2 sends 2147483647 enemies: it must send 1 to 10000."},
      {noChance,
       "wave 1 of world 1 has the spawn rates 0,0,0,0: none may be negative, and their sum must be positive."},
      {WithCell(8, 3, "-50"),
       "wave 3 of world 1 has the spawn rates 75,-50,0,1: none may be negative, and their sum "
       "must be positive."},
      {WithCell(3, 2, "0"), "world 1 gives enemies of tier 2 a life of 0: it must be positive."},
      {WithCell(14 + 1, 4, "-7"),
       "world 2 gives enemies of tier 4 a token drop of -7 at 90 percent: neither may be negative."},
      {WithCell(2, 1, "-1"),
       "world 1 gives enemies of tier 1 a token drop of 2 at -1 percent: neither may be negative."},
      {WithCell(13, 2, "-25"), "world 1 drops Riffle_Common at a chance of -25: it may not be negative."},
      {WithCell(4, 1, "86400"), "world 1 has waves of 86400 seconds, more than 3600."},
  };
  auto& loader = engine::Object::Create("Loader").Add<BalancingLoader>();
  for (const auto& [text, error] : cases) {
    loader.chapters.clear();
    sdk::DynamicVariable<std::string>::Set("BALANCING_WORLDS", text);
    loader.LoadWorldBalancing();
    ASSERT_FALSE(log.Errors().empty()) << error;
    EXPECT_EQ(log.Errors().back(), prefix + error);
    ASSERT_EQ(loader.chapters.size(), 10);
    EXPECT_THAT(loader.chapters[3].enemiesHealth, ElementsAre(67, 169, 253, 506));
    EXPECT_EQ(loader.chapters[0].waves[0].enemiesSpawned, 4);
  }
}

}  // namespace
}  // namespace game
