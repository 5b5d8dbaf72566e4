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

std::string WithCell(std::size_t row, std::size_t column, std::string cell) {
  StringDataArray table = CreateStringDataArray(DVR::BALANCING_WORLDS());
  table[row][column] = std::move(cell);
  return TextOf(table);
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

}  // namespace
}  // namespace game
