/*
 * Plays the end-of-level reward multiplier from the debug panel and checks what it pays, when it
 * is offered and how its gauges are labelled. OpenPanel starts the game in the menu with a chosen
 * ad behaviour and opens the panel; text commands then tap the gauges, and the outcome is read
 * from two assets in tables/debug, the coins and the pointed multiplier. As the pointer moves with
 * time, the tests wait for a range of multipliers or read the value back, and work out the
 * expected coins from it. The offer rule is checked without taps, by handing parameters straight
 * to the container.
 */
#include <gmock/gmock.h>

#include <limits>

#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/motion/animator.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "engine/ui/text/text.h"
#include "game/meta/packages/multiplier/multiplier_container.h"
#include "game/meta/packages/multiplier/multiplier_examples.h"
#include "game/meta/packages/wallet.h"
#include "game/run/save/save_manager.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

using platform::desktop::AdBehaviour;
using Container = EndOfLevelRewardMultiplierContainer;
using State = EndOfLevelRewardMultiplierRewardState;

// Written to the save as both the current and the best world. The level recorded by a showing is
// then not beyond the furthest one reached, and comes back in PreviousShownLevel and at the end of
// the analytics event.
constexpr int kWorld = 3;
/// Of the arc gauge, by multiplier.
constexpr const char* kArcNames[] = {"", "Lowest", "Low", "Medium", "High", "Highest"};

int Coins() { return engine::Assets::Load<CurrencyData>("tables/debug#Coins")->Value(); }
int PointedMultiplier() {
  return engine::Assets::Load<sdk::IntScriptableData>("tables/debug#RewardMultiplier")->Value();
}

/// The package as the debug panel plays it: base reward 50, offered from level 1 on, at every level.
class MultiplierTest : public tests::GameTest {
 protected:
  void OpenPanel(AdBehaviour ads) {
    // The options are filled in before StartInMenu, which starts the game with them.
    options.app.device.developmentBuild = true;
    options.app.device.ads = ads;
    StartInMenu([](SaveContainer& save) {
      save.progression.currentChapterNumber = kWorld;
      save.progression.bestChapterWave = {kWorld, 1};
    });
    Do("tap Debug\nwait 1");
  }

  // Needs a started game with a container in its scene; the first one found is taken, whichever
  // gauge is being played.
  static Container& TheContainer() { return *engine::FindComponents<Container>().at(0); }
};

TEST_F(MultiplierTest, AVideoPaysTheBaseTimesTheMultiplierUnderThePointer) {
  Serve();
  OpenPanel(AdBehaviour::kComplete);
  Do("tap PlayArcGauge");
  // At multiplier 1 a paid video could not be told from the plain base, 50 in both cases, so the
  // tap waits for 3 or more.
  ASSERT_TRUE(Session().RunUntil([] { return PointedMultiplier() >= 3; }, 5));
  Do("tap ArcGauge/Panel/Content/Multiply\nwait 2");

  // The pointer can enter another zone between the wait above and the tap, so the multiplier is
  // read back instead of being taken as 3.
  const int multiplier = PointedMultiplier();
  EXPECT_GE(multiplier, 3);
  EXPECT_EQ(Coins(), 50 * multiplier);
  EXPECT_TRUE(log.Contains(fmt::format("Reward claimed, multiplier is {}", multiplier)));
  EXPECT_EQ(TheContainer().RewardState(), State::Claimed);
  EXPECT_EQ(Container::PreviousShownLevel(), kWorld);
  EXPECT_FALSE(Shows("Multiply"));

  // The multiplier itself is the index into kArcNames, whose entry 0 is a filler. With the pointer
  // on 3 the text is EOLMultiplierMediumAmount:150:3. A gauge that pointed beyond 5 would need
  // more names.
  const std::string claimed =
      fmt::format("EOLMultiplier{}Amount:{}:{}", kArcNames[multiplier], 50 * multiplier, kWorld);
  EXPECT_TRUE(Session().RunUntil([&] { return engine::Contains(Uploads("analytics.jsonl"), claimed); }, 60)) << claimed;
}

// A skipped video pays nothing and leaves the state at Waiting, so the same offer can still be
// closed with SkipMultiplier, which pays the bare 50.
TEST_F(MultiplierTest, AVideoWithoutARewardLetsThePointerMoveOnUntilTheBaseIsCollected) {
  OpenPanel(AdBehaviour::kSkip);
  Do("tap PlaySemiGauge\nwait 0.5\ntap SemiGauge/Panel/Content/Multiply\nwait 1");
  EXPECT_EQ(TheContainer().RewardState(), State::Waiting);
  EXPECT_EQ(Coins(), 0);
  const int before = PointedMultiplier();
  EXPECT_TRUE(Session().RunUntil([&] { return PointedMultiplier() != before; }, 3)) << "the pointer moves again";

  Do("tap SemiGauge/Panel/Content/SkipMultiplier\nwait 1");
  EXPECT_EQ(Coins(), 50);
  EXPECT_EQ(TheContainer().RewardState(), State::Skipped);
  EXPECT_TRUE(log.Contains("Reward skipped"));
}

TEST_F(MultiplierTest, ATicketClaimsAtOnceWhereNoVideoIsToBeHad) {
  // The screens' button spends tickets of a currency of their own.
  const auto patch = [this](std::string_view file, const std::function<void(engine::Json&)>& change) {
    // The source file is only read; the changed copy goes to the test's assets under the same
    // relative name. This has to happen before OpenPanel starts the game on those assets.
    engine::Json json = *engine::ParseJson(*engine::ReadFile(tests::SourceFolder() / "data" / file));
    change(json);
    assets.Write(file, engine::DumpJson(json));
  };
  patch("tables/debug.json", [](engine::Json& table) {
    table["assets"]["Tickets"] = {{"type", "CurrencyData"}, {"icon", "sprites/icons/ticket"}};
  });
  patch("prefabs/debug/multiplier_screen.json", [](engine::Json& screen) {
    for (engine::Json& child : screen["overrides"]["Content"]["children"]) {
      if (child["name"] == "Multiply") child["UIRewardVideoButton"]["tickets"] = "tables/debug#Tickets";
    }
  });
  OpenPanel(AdBehaviour::kNoFill);
  CurrencyData& tickets = *engine::Assets::Load<CurrencyData>("tables/debug#Tickets");
  // With no ad to fill the video and a single ticket in hand, a count of 0 after the tap shows
  // that the ticket paid for the claim.
  tickets.SetValue(1);
  Do("tap PlaySemiGauge");
  ASSERT_TRUE(Session().RunUntil([] { return PointedMultiplier() >= 2; }, 5));
  Do("tap SemiGauge/Panel/Content/Multiply\nwait 1");

  EXPECT_EQ(tickets.Value(), 0);
  EXPECT_EQ(TheContainer().RewardState(), State::Claimed);
  EXPECT_GE(PointedMultiplier(), 2);
  EXPECT_EQ(Coins(), 50 * PointedMultiplier());
}

// With a start at level 2 and an interval of 3, a last showing at 4 blocks levels 5 and 6 and lets
// 7 through. A last showing of 0 means none: level 2 is offered although only two levels lie
// between.
TEST_F(MultiplierTest, ItIsOfferedFromItsFirstLevelAndThenEveryIntervalOfLevels) {
  OpenPanel(AdBehaviour::kComplete);
  struct Case {
    int previousShown, level;
    bool offered;
    // Most cases leave this at 3, even where the level is higher. In {4, 5} the showing at 4 is
    // beyond 3 and still holds the screen back, as the player's present level 5 counts as reached
    // too. In {10, 9} the showing is beyond both, so it is dropped.
    int furthest = kWorld;
  };
  // A level shown after the furthest that the player has had was never written by the screen: it counts as none, so
  // that it does not hold the screen back for ever. Back at an earlier level, the interval counts from the one shown.
  for (const Case& at : {Case{0, 1, false},
                         {0, 2, true},
                         {4, 5, false},
                         {4, 6, false},
                         {4, 7, true},
                         {4, 9, true},
                         {9, 5, false, 9},
                         {10, 9, true},
                         {std::numeric_limits<int>::max(), 2, true}}) {
    SCOPED_TRACE(fmt::format("shown at {}, now at {}, furthest {}", at.previousShown, at.level, at.furthest));
    Container::SetPreviousShownLevel(at.previousShown);
    Progress().currentChapterNumber = at.level;
    Progress().bestChapterWave.chapter = at.furthest;
    Container::EoLMultiplierParameters parameters;
    parameters.Enabled = true;
    parameters.StartAtLevel = 2;
    parameters.LevelsInterval = 3;
    parameters.WheelTypeName = "semi";
    ASSERT_TRUE(parameters.ParseValues("1,2,3,5,7", "Lowest,Low,Medium,High,Highest"));
    TheContainer().Initialize(parameters);
    EXPECT_EQ(TheContainer().IsAvailable(), at.offered);
    EXPECT_EQ(TheContainer().RewardState(), at.offered ? State::Waiting : State::NotAvailable);

    // Switched off, the container is unavailable whatever the levels say, and its multiplier is 1,
    // which leaves a base reward unchanged.
    parameters.Enabled = false;
    TheContainer().Initialize(parameters);
    EXPECT_FALSE(TheContainer().IsAvailable());
    EXPECT_EQ(TheContainer().Multiplier(), 1);
  }
  Container::EoLMultiplierParameters parameters;
  // One bad number refuses the whole list: 1 and 3 could be read, yet Values stays empty.
  EXPECT_FALSE(parameters.ParseValues("1,two,3", "a,b,c"));
  EXPECT_TRUE(parameters.Values.empty());
}

TEST_F(MultiplierTest, ThePanelSetsTheBaseRewardAndThePointerSpeedOfTheGauges) {
  OpenPanel(AdBehaviour::kSkip);
  // Two backspaces remove the two digits of the base 50 before 80 is typed.
  Do("tap BaseAmount\nkey backspace\nkey backspace\nkey 8\nkey 0\nkey return");
  // Beyond the bar's right end: the top speed.
  Do("drag ArrowSpeed 0.98,0.78\nwait 0.5");
  EXPECT_TRUE(Shows("3.00"));

  Do("tap PlaySemiGauge\nwait 1");
  const engine::Object& gauge = *engine::FindObject("SemiGauge");
  EXPECT_FLOAT_EQ(gauge.FindDescendant("Pointer")->Get<engine::Animator>()->Speed(), 3);
  // Skipping pays the base times 1, so 80 coins come from the typed amount alone, whatever the
  // pointer speed.
  Do("tap SemiGauge/Panel/Content/SkipMultiplier\nwait 1");
  EXPECT_EQ(Coins(), 80);
}

TEST_F(MultiplierTest, TheExamplesFillTheGaugeOfTheirCountAndLeaveOthers) {
  assets.Write("prefabs/examples.json", R"({"children": [
    {"name": "PingPong", "EndOfLevelRewardMultiplierExamplePingPong": {"screens": ["/ArcGauge"]}},
    {"name": "Circle", "EndOfLevelRewardMultiplierExampleCircle": {"screens": ["/CircleGauge"]}},
    {"name": "SemiCircle", "EndOfLevelRewardMultiplierExampleSemiCircle": {"screens": ["/SemiGauge"]}}]})");
  OpenPanel(AdBehaviour::kComplete);
  engine::Object& examples = *engine::Assets::Load<engine::Prefab>("prefabs/examples")->Instantiate();
  const auto texts = [](std::string_view gauge) {
    std::vector<std::string> shown;
    // Inactive objects are included, so a gauge's labels can be read without playing it.
    const engine::Object& zones = *engine::FindObject(gauge, engine::Inactive::kInclude)->FindDescendant("Zones");
    for (const engine::Object* zone : zones.Children()) shown.push_back(zone->Get<engine::ui::Text>()->GetText());
    return shown;
  };
  // The three components have types of their own; asking for MultiplierExample reaches
  // SetMultipliers on each of them.
  const auto example = [&](std::string_view name) { return examples.FindChild(name)->Get<MultiplierExample>(); };

  // The count selects a sample made for that shape: 9 on the arc climbs to x7 and comes back, 10
  // on the circle runs through the five values twice, and 5 on the semicircle runs through them
  // once.
  example("PingPong")->SetMultipliers(9);
  EXPECT_THAT(texts("ArcGauge"), testing::ElementsAre("x1", "x2", "x3", "x5", "x7", "x5", "x3", "x2", "x1"));
  example("Circle")->SetMultipliers(10);
  EXPECT_THAT(texts("CircleGauge"), testing::ElementsAre("x1", "x2", "x3", "x5", "x7", "x1", "x2", "x3", "x5", "x7"));
  example("SemiCircle")->SetMultipliers(5);
  const std::vector<std::string> semi = texts("SemiGauge");
  EXPECT_THAT(semi, testing::ElementsAre("x1", "x2", "x3", "x5", "x7"));
  example("SemiCircle")->SetMultipliers(6);
  EXPECT_EQ(texts("SemiGauge"), semi) << "no sample of that count";
}

}  // namespace
}  // namespace game
