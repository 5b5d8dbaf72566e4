/*
 * Checks the daily missions from the stored record to the rows on screen: how they are drawn,
 * counted, claimed, skipped, swapped and replaced at midnight. A test prepares preferences, a save
 * or patched data files before it starts the game, then raises mission events or taps buttons by
 * script. It compares the manager's list, the rows and the saved progress. The manager's list
 * keeps the day's order while claimed rows sink on the screen, so an index into one may not fit
 * the other.
 */
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "engine/scene/scene.h"
#include "game/game_references.h"
#include "game/meta/missions/daily_mission_events_manager.h"
#include "game/meta/missions/daily_mission_manager.h"
#include "game/meta/missions/screen/ui_daily_mission.h"
#include "game/meta/missions/screen/ui_daily_missions_button.h"
#include "game/meta/packages/wallet.h"
#include "game/run/save/save_manager.h"
#include "platform/preferences.h"
#include "sdk/core/scene/data_bank/scriptable_event.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;

// Noon leaves 12 hours to midnight, which the countdown texts and the skips of the clock below
// depend on.
constexpr engine::DateTime kToday{2026, 3, 10, 12};

// Fixture that fixes the date, so a record stamped with kToday counts as today's, and lets video
// ads run to their end, so that the Skip and Swap buttons take effect.
class MissionsTest : public tests::GameTest {
 protected:
  MissionsTest() {
    options.date = kToday;
    options.app.device.ads = platform::desktop::AdBehaviour::kComplete;
  }

  // Two attempts at the first world are enough for the missions button to show; without them the
  // scripts have no button to tap.
  static void PlayedTwice(SaveContainer& save) { save.progression.worldAttemptsDictionary.SetAttempt(0, 2); }

  void StoreRecord(const std::string& text) {
    // The record is itself JSON text kept as a string inside the preferences. Taking it as plain
    // text lets a test store a damaged one too.
    data.Write("preferences.json", engine::Json{{"DailyMissionsSave", text}}.dump());
  }

  /// Starts with the panel open on these missions.
  void OpenWith(std::vector<std::string> names) {
    // Callers give the short names; the ids in the record carry the prefix.
    for (std::string& name : names) name.insert(0, "DailyMissions_");
    StoreRecord(engine::Json{{"currentMissions", names}, {"todayMissionsDateTicks", kToday.Ticks()}}.dump());
    StartInMenu(PlayedTwice);
    Do("wait 2\ntap MissionsButton\nwait 1");
  }

  static DailyMissionManager& Manager() { return *DailyMissionManager::Instance(); }

  static std::vector<std::string> Ids() {
    std::vector<std::string> ids;
    for (const auto& mission : Manager().Missions()) ids.push_back(mission->Id);
    return ids;
  }

  /// From the top of the screen.
  static std::vector<UIDailyMission*> Rows() { return Manager().GetObject().GetAllInChildren<UIDailyMission>(); }

  /// All rows have one name, so the row gets one of its own first.
  void Press(int row, std::string_view button) {
    // The Ref is tested after the tap, because a claim may destroy the row, and then the name must
    // not be set back.
    const engine::Ref<engine::Object> object = &Rows()[row]->GetObject();
    object->SetName("Chosen");
    Do(fmt::format("tap Chosen/Actions/{}\nwait 2", button));
    // A claimed row may be gone.
    if (object) object->SetName("Mission");
  }

  // Raises the event once per enemy without a fight. Zero or less raises none.
  static void Kill(int enemies) {
    while (enemies-- > 0) References().DailyMissionEventsManager->TriggerMissionEvent_OnEnemyKilled();
  }

  /// Puts a changed copy of one of the game's data files before it.
  void Patch(std::string_view file, const std::function<void(engine::Json&)>& change) {
    // Starts from the source file on each call, so a second patch of the same file would not build
    // on the first. Put all changes to one file into one call.
    engine::Json json = *engine::ParseJson(*engine::ReadFile(tests::SourceFolder() / "data" / file));
    change(json);
    assets.Write(file, engine::DumpJson(json));
  }

  /// The missions' table, with a currency that buys a skip or a swap.
  void PatchMissionsToBeBought(const std::function<void(engine::Json&)>& change) {
    Patch("tables/missions/daily.json", [&](engine::Json& table) {
      // Hides the fixture's own assets inside this lambda; here it is the table's list of assets.
      engine::Json& assets = table["assets"];
      assets["Coins"] = {{"type", "CurrencyData"}, {"label", "Coins"}, {"icon", "sprites/icons/money"}};
      assets["SkipCost"] = {
          {"type", "CostByRemainingObjective"}, {"currencyData", "#Coins"}, {"costPerObjectiveAmount", 2}};
      assets["SwapCost"] = {{"type", "CostByMissionTier"},
                            {"currencyData", "#Coins"},
                            {"costPerTiers", {{{"Tier", "#Easy"}, {"Cost", 30}}}}};
      // Runs last and on the same table, so the caller's change can refer to #Coins, #SkipCost and
      // #SwapCost.
      change(table);
    });
  }

  // Throws when the mission has no row, so a test stops with its name instead of going on with a
  // wrong row.
  static UIDailyMission& RowOf(std::string_view name) {
    for (UIDailyMission* row : Rows()) {
      if (row->Mission().Id == fmt::format("DailyMissions_{}", name)) return *row;
    }
    throw std::runtime_error(fmt::format("no row shows {}", name));
  }
  void Press(std::string_view name, std::string_view button) {
    const auto rows = Rows();
    // Turns the mission's name into its present place on the screen, which changes as claimed rows
    // sink, and leaves the tap to the other overload.
    Press(static_cast<int>(std::ranges::find(rows, &RowOf(name)) - rows.begin()), button);
  }
  // Exists only after PatchMissionsToBeBought, which adds this asset to the table.
  static CurrencyData& Coins() { return *engine::Assets::Load<CurrencyData>("tables/missions/daily#Coins"); }
  static bool Shown(const UIDailyMission& row, std::string_view action) {
    return row.GetObject().FindDescendant(action)->IsActive();
  }
};

TEST_F(MissionsTest, EachDayHasSixOfDifferentGroupsAndNoneOfYesterdays) {
  StartInMenu(PlayedTwice);
  for (int day = 0; day < 30; ++day) {
    const std::vector<std::string> yesterday = Ids();
    // Some points to lose, so that the check for 0 below proves the new day's reset.
    Progress().dailyXP = 20;
    Do("skip 24\nwait 1.1");
    std::set<std::string> groups;
    std::vector<std::string> tiers;
    for (const auto& mission : Manager().Missions()) {
      EXPECT_THAT(yesterday, Not(Contains(mission->Id)));
      groups.insert(mission->Group);
      tiers.push_back(mission->Tier->displayName);
    }
    EXPECT_THAT(tiers, ElementsAre("Easy", "Easy", "Medium", "Medium", "Hard", "Hard"));
    // Six missions in six groups means that no group came twice.
    EXPECT_EQ(groups.size(), 6u);
    EXPECT_EQ(Progress().dailyXP, 0);
  }
}

TEST_F(MissionsTest, MissionsCountPayAndFillTheChestsAndClaimedOnesSinkInOrder) {
  OpenWith({"DefeatEnemies_100", "ClearWaves_8", "MergeBoxes_40"});
  Kill(99);
  EXPECT_TRUE(Shows("99/100"));
  // 99 + 5 goes past the objective of 100; the mission must still be claimable, and pays its 15
  // points once.
  Kill(5);
  Do("wait 1");
  Press(0, "Claim");
  EXPECT_EQ(Progress().dailyXP, 15);
  EXPECT_EQ(Progress().gems, 0);

  // The claimed row has sunk, so row 0 is now ClearWaves_8. Its skip brings 15 + 15 = 30 points,
  // with which the small chest can be collected.
  Press(0, "Skip");
  EXPECT_EQ(Progress().dailyXP, 30);
  Do("wait 1\ntap ChestReward/Panel/Content/Collect\nwait 1\ntap SmallChest\nwait 1");
  EXPECT_EQ(Progress().gems, 5);
  EXPECT_GT(Progress().tokenDamage, 0);
  std::vector<std::string> shown;
  for (const UIDailyMission* row : Rows()) shown.push_back(row->Mission().Name);
  // The unclaimed mission leads, and the claimed ones follow in the order of their claims.
  EXPECT_THAT(shown, ElementsAre("Merge 40 boxes", "Defeat 100 enemies", "Clear 8 waves"));
}

TEST_F(MissionsTest, ADaysMissionsOpenAllThreeChestsAndMidnightStartsAfresh) {
  const std::vector<std::string> day = {"DefeatEnemies_100", "ClearWaves_8", "MergeBoxes_40",
                                        "UpgradeTurrets_5",  "StartRuns_5",  "PlayMinutes_40"};
  OpenWith(day);
  // Closes whatever reward panels a skip has opened. Not every skip opens one, so each button is
  // tapped only if it can be, and the chest's own panel comes first.
  const auto collect = [this] {
    Do("wait 1");
    for (const char* button : {"ChestReward/Panel/Content/Collect", "CollectBoosters"}) {
      if (Can(fmt::format("tap {}", button))) Do("wait 1");
    }
  };
  for (const std::string& mission : day) {
    Press(mission, "Skip");
    collect();
  }
  // Two missions of each tier, at 15, 20 and 25 points, make 120 for the day.
  EXPECT_EQ(Progress().dailyXP, 2 * 15 + 2 * 20 + 2 * 25);
  // The save has room for more chests than the three.
  EXPECT_THAT(std::span(Progress().dailyChestClaimed).first(3), testing::Each(true));
  EXPECT_EQ(Progress().gems, 5 + 10 + 25);
  EXPECT_EQ(Progress().tickets, 1);

  // 12 hours later is the next day.
  Do("skip 12\nwait 1.1");
  EXPECT_EQ(Progress().dailyXP, 0);
  EXPECT_THAT(Progress().dailyChestClaimed, testing::Each(false));
  for (const std::string& mission : day) EXPECT_THAT(Ids(), Not(Contains("DailyMissions_" + mission)));
  EXPECT_TRUE(Shows("Time left : 23h 59min")) << "the countdown starts again";
}

TEST_F(MissionsTest, AStoredCountBeyondItsMissionIsReadAsTheNearerEndWithOneWarning) {
  struct Case {
    int stored;
    std::string_view shown;
  };
  // The objective is 5, so stored counts below 0 read as 0, those above 5 read as 5, and 3 stays
  // as it is. The two limits of int would also show an overflow in the clamping.
  for (const Case count : {Case{std::numeric_limits<int>::min(), "0/5"}, Case{-1, "0/5"}, Case{3, "3/5"},
                           Case{std::numeric_limits<int>::max(), "5/5"}}) {
    SCOPED_TRACE(count.stored);
    driver.reset();  // so that it does not write its preferences over these
    const std::string key = "DailyMissions_StartRuns_5_EventCounter";
    data.Write("preferences.json",
               engine::Json{{"DailyMissionsSave", engine::Json{{"currentMissions", {"DailyMissions_StartRuns_5"}},
                                                               {"todayMissionsDateTicks", kToday.Ticks()}}
                                                      .dump()},
                            {key, count.stored}}
                   .dump());
    // Made before the start, since the warning comes while the stored count is read.
    const tests::LogCapture warnings;
    StartInMenu(PlayedTwice);
    EXPECT_EQ(Manager().Missions().at(0)->ProgressionInfo(), count.shown);
    // A warning counts only if it names both the key and the stored value. One is expected for a
    // count outside 0 to 5, none for 3.
    const auto named = std::ranges::count_if(warnings.Warnings(), [&](const std::string& line) {
      return line.find(key) != std::string::npos && line.find(std::to_string(count.stored)) != std::string::npos;
    });
    EXPECT_EQ(named, count.stored >= 0 && count.stored <= 5 ? 0 : 1);
  }
}

TEST_F(MissionsTest, ADayMadeAfterNowIsTodaysWithAWarningAndGivesWayAtMidnight) {
  // A year ahead and the last date there is: the latter would overflow if a day were simply added
  // to it.
  for (const engine::DateTime made : {kToday.AddDays(365), engine::DateTime::Max()}) {
    SCOPED_TRACE(made.ToIso());
    driver.reset();
    StoreRecord(
        engine::Json{{"currentMissions", {"DailyMissions_StartRuns_5"}}, {"todayMissionsDateTicks", made.Ticks()}}
            .dump());
    const tests::LogCapture warnings;
    StartInMenu(PlayedTwice);
    EXPECT_THAT(Ids(), ElementsAre("DailyMissions_StartRuns_5"));
    EXPECT_TRUE(warnings.Contains("DailyMissionsSave.todayMissionsDateTicks"));
    Do("tap MissionsButton\nwait 1");
    // The countdown runs from the present noon to midnight, not to the day in the record.
    EXPECT_TRUE(Shows("Time left : 11h 59min"));
    // The next launch, on the next day.
    options.date = kToday.AddHours(22);
    Start();
    EXPECT_THAT(Ids(), Not(Contains("DailyMissions_StartRuns_5")));
    // Back to noon, or the next pass would start on the wrong day and miss the expected countdown.
    options.date = kToday;
  }
}

TEST_F(MissionsTest, ProgressSurvivesARestart) {
  StoreRecord(
      engine::Json{{"currentMissions", {"DailyMissions_StartRuns_2"}}, {"todayMissionsDateTicks", kToday.Ticks()}}
          .dump());
  WriteSave(PlayedTwice);
  // A whole session that starts one run and quits; the 1 of 1/2 can then come only from what was
  // stored.
  Launch("wait 8\ntap Play\nwait 1\nquit");
  Start();
  EXPECT_EQ(Manager().Missions().at(0)->ProgressionInfo(), "1/2");
}

TEST_F(MissionsTest, ANewRunResetsOnlyTheUnfinishedOneRunMissions) {
  OpenWith({"DefeatEnemies_100", "EnemiesInOneRun_40", "EnemiesInOneRun_80"});
  // 50 kills finish the mission for 40, which stays at 40/40, and leave the one for 80 unfinished,
  // which falls back to 0. DefeatEnemies_100 isn't bound to one run and keeps its 50.
  Kill(50);
  Do("tap MissionsPopup/Panel/Close\ntap Play");
  std::vector<std::string> progress;
  for (const auto& mission : Manager().Missions()) progress.push_back(mission->ProgressionInfo());
  EXPECT_THAT(progress, ElementsAre("50/100", "40/40", "0/80"));
}

TEST_F(MissionsTest, ASwapKeepsThePlaceAndNeverDrawsAShownMission) {
  OpenWith({"DefeatEnemies_100", "EnemiesInOneRun_40", "MergeBoxes_40"});
  Press(1, "Swap");
  EXPECT_NE(Ids()[1], "DailyMissions_EnemiesInOneRun_40");
  EXPECT_EQ(Rows()[1]->Mission().Id, Ids()[1]);
  EXPECT_EQ(Rows()[1]->Mission().Tier->displayName, "Easy");

  AllowErrors();
  const std::vector<std::string> before = Ids();
  // The filter accepts only the mission in the first place, which is already shown. With no
  // candidate left the list must stay as it was, and one error is logged.
  Manager().ReplaceMission(*Manager().Missions()[1], [&](const MissionBase& other) { return other.Id == before[0]; });
  EXPECT_EQ(Ids(), before);
  EXPECT_THAT(log.Errors(), ElementsAre("Couldn't replace mission " + before[1] + ", no new mission found"));
}

TEST_F(MissionsTest, CoinsSkipByWhatIsLeftOrSwapByTierAndTooFewLeaveTheVideo) {
  PatchMissionsToBeBought([](engine::Json& table) {
    engine::Json& assets = table["assets"];
    // update merges these keys into the existing terms and keeps the others, such as the reward.
    assets["DefeatEnemies"]["terms"].update({{"skipType", "Currency"}, {"skipWithCurrency", "#SkipCost"}});
    assets["MergeBoxes"]["terms"].update(
        {{"skipMode", "Replace"}, {"replaceType", "Both"}, {"replaceWithCurrency", "#SwapCost"}});
    engine::Json& remote = assets["Settings"]["remoteConfig"];
    remote["skipWithCurrency"] = {{"allow", true}};
    remote["replaceWithCurrency"] = {{"allow", true}};
  });
  OpenWith({"DefeatEnemies_100", "MergeBoxes_15"});
  Coins().SetValue(170);
  Kill(40);
  // Gives the rows time to choose their buttons again after the change of coins and count.
  Do("frames 2");
  EXPECT_TRUE(Shown(RowOf("DefeatEnemies_100"), "PayToSkip"));
  EXPECT_FALSE(Shown(RowOf("DefeatEnemies_100"), "Skip"));
  Press("DefeatEnemies_100", "PayToSkip");
  EXPECT_EQ(Coins().Value(), 170 - 120) << "two coins for each of the 60 enemies left";
  EXPECT_TRUE(RowOf("DefeatEnemies_100").Mission().HasBeenClaimed());
  EXPECT_EQ(Progress().dailyXP, 15);

  // One coin short of the 30 that a swap of an Easy mission costs.
  Coins().SetValue(29);
  Do("frames 2");
  EXPECT_FALSE(Shown(RowOf("MergeBoxes_15"), "PayToSwap"));
  EXPECT_TRUE(Shown(RowOf("MergeBoxes_15"), "Swap")) << "a video instead";
  Coins().SetValue(50);
  Do("frames 2");
  ASSERT_TRUE(Shown(RowOf("MergeBoxes_15"), "PayToSwap"));
  Press("MergeBoxes_15", "PayToSwap");
  // 50 - 30 = 20.
  EXPECT_EQ(Coins().Value(), 20);
  EXPECT_THAT(Ids(), Not(Contains("DailyMissions_MergeBoxes_15")));
  // The claimed mission keeps its first place in the manager's list, though its row may have
  // moved, so the swapped one is still at index 1.
  EXPECT_EQ(Ids()[0], "DailyMissions_DefeatEnemies_100");
  EXPECT_EQ(Manager().Missions()[1]->Tier->displayName, "Easy");
}

TEST_F(MissionsTest, ClaimedRowsCanBeHiddenUntilNoneIsLeft) {
  // The panel's flag lives in the prefab, so it has to be patched before the start.
  Patch("prefabs/missions/missions.json",
        [](engine::Json& prefab) { prefab["children"][0]["UIDailyMissionsPanel"]["hideClaimedMissions"] = true; });
  OpenWith({"DefeatEnemies_100", "ClearWaves_8"});
  Kill(100);
  Do("wait 1");
  Press("DefeatEnemies_100", "Claim");
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_FALSE(Shows("All done!"));
  Do("tap MissionsPopup/Panel/Close\nwait 1\ntap MissionsButton\nwait 1");
  EXPECT_EQ(Rows().size(), 1u) << "reopened, it shows only what is left";

  // Completes the eight waves by events alone, without playing them.
  for (int wave = 0; wave < 8; ++wave) References().DailyMissionEventsManager->TriggerMissionEvent_OnWaveCompleted();
  Do("wait 1");
  Press("ClearWaves_8", "Claim");
  EXPECT_TRUE(Rows().empty());
  EXPECT_TRUE(Shows("All done! Come back tomorrow."));
  // Hidden missions have still paid: 15 + 15.
  EXPECT_EQ(Progress().dailyXP, 30);
}

TEST_F(MissionsTest, ADisabledRecordKeepsTheButtonHiddenAndTheMissionsUnmade) {
  Patch("tables/missions/daily.json",
        [](engine::Json& table) { table["assets"]["Settings"]["remoteConfig"]["enabled"] = false; });
  // With two attempts the button would show, so its absence is due to the disabled record.
  StartInMenu(PlayedTwice);
  EXPECT_TRUE(Ids().empty());
  EXPECT_FALSE(Can("tap MissionsButton"));
  // Asks for the check directly, as a later call must not bring the button back either.
  engine::FindComponents<UIDailyMissionsButton>().at(0)->CheckVisible();
  Do("frames 2");
  EXPECT_FALSE(Can("tap MissionsButton"));
}

// The parameter is the text of a stored record that can't be used.
class DamagedRecordTest : public MissionsTest, public testing::WithParamInterface<const char*> {};

TEST_P(DamagedRecordTest, CountsAsAbsent) {
  StoreRecord(GetParam());
  // Started without PlayedTwice, so six new missions exist while the button is still hidden.
  StartInMenu();
  EXPECT_EQ(Ids().size(), 6u);
  EXPECT_FALSE(Can("tap MissionsButton")) << "It shows from the second run on.";
}

// In turn: JSON cut off in the middle, a number where the list of names belongs, and a well-formed
// record with a huge tick count.
INSTANTIATE_TEST_SUITE_P(Missions, DamagedRecordTest,
                         testing::Values("{\"curr", R"({"currentMissions": 3})",
                                         R"({"currentMissions": ["DailyMissions_StartRuns_2"],
                                             "todayMissionsDateTicks": 9000000000000000000})"));

TEST_F(MissionsTest, TheRemainingCostIsRoundedNotCut) {
  Start();
  // Declared before the mission that is given its address, so it is destroyed after it.
  sdk::ScriptableEvent counted;
  EventCounterCountedObjectiveMission mission(&counted, {});
  mission.Id = "Probe";
  mission.Objective = 3;
  mission.Reset();
  CostByRemainingObjective cost;
  cost.costPerObjectiveAmount = 10;
  // The cost is checked before each event, so after 0, 1, 2, 3 and 4 counts: 3 x 10 down to 0,
  // where the event past the objective must not make it negative. A third has no exact binary
  // form, so a cost worked out from a share and cut could give 19 for 20.
  for (const int expected : {30, 20, 10, 0, 0}) {
    EXPECT_EQ(cost.GetCost(mission), expected);
    counted.Invoke();
  }
}

TEST_F(MissionsTest, AMissionCanPayTokensAndTheFrameworksChecksLetItCount) {
  Patch("tables/missions/daily.json", [](engine::Json& table) {
    engine::Json& assets = table["assets"];
    assets["Always"] = {{"type", "AlwaysAvailable"}};
    assets["Counts"] = {{"type", "AlwaysCount"}};
    // The reward still refers to the daily points' currency, but must pay fire rate tokens
    // instead, so dailyXP stays 0 below.
    assets["FireRateTokens"] = {
        {"type", "Token_CurrencyMissionReward"}, {"tokenType", "FireRate"}, {"currency", "#DailyXPCurrency"}};
    assets["DefeatEnemies"].update({{"CompletionCheck", "#Always"}, {"CountCondition", "#Counts"}});
    assets["DefeatEnemies"]["terms"]["reward"] = "#FireRateTokens";
  });
  OpenWith({"DefeatEnemies_100", "ClearWaves_8"});
  // Taken before the claim, so the check measures just the reward of 15, whatever the save began
  // with.
  const int tokens = Progress().tokenFireRate;
  Kill(100);
  Do("wait 1");
  Press("DefeatEnemies_100", "Claim");
  EXPECT_EQ(Progress().tokenFireRate, tokens + 15);
  EXPECT_EQ(Progress().dailyXP, 0);
}

}  // namespace
}  // namespace game
