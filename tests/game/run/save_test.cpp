#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "game/run/save/save_manager.h"
#include "tests/support/sdk/sdk_test.h"

namespace game {
namespace {

using testing::HasSubstr;

std::string SaveWith(std::string_view progression, std::string_view version = "0.14") {
  return fmt::format("<SaveContainer><appVersion>{}</appVersion><progression>{}</progression></SaveContainer>", version,
                     progression);
}

class SaveTest : public tests::SdkTest {
 protected:
  /// As a launch of the app does, after the last one ended.
  void Load() {
    Quit();
    engine::Object::Create("Save").Add<SaveManager>();
  }
  void Load(std::string_view file) {
    Quit();
    dataFolder.Write("Save.s", file);
    Load();
  }
  /// The manager commits what is pending as it goes.
  void Quit() {
    if (SaveManager::Instance()) SaveManager::Instance()->GetObject().Destroy();
    RunFrames();
  }
  /// Without line breaks and indentation.
  std::string Written() const {
    std::string text;
    for (const std::string& line : engine::Split(ReadDataFile("Save.s").value(), '\n')) text += engine::Trim(line);
    return text;
  }
};

TEST_F(SaveTest, AFirstLaunchWritesNothingUntilAsked) {
  Load();
  EXPECT_TRUE(SaveManager::Container().isFirstLaunch);
  EXPECT_EQ(SaveManager::Container().appVersion, "0.14");
  EXPECT_EQ(Progress().firstLaunchDate, engine::Clock::Now());
  EXPECT_FALSE(ReadDataFile("Save.s") || ReadDataFile("SaveBackup.s"));

  ASSERT_TRUE(SaveManager::Save(true, false));
  EXPECT_FALSE(ReadDataFile("SaveBackup.s"));
  Load();
  EXPECT_FALSE(SaveManager::Container().isFirstLaunch);
  EXPECT_TRUE(ReadDataFile("SaveBackup.s"));
}

TEST_F(SaveTest, TheFileHasItsFormAndReadsBackTheSame) {
  Load();
  Progress().money = 0.1f;
  Progress().currentAmmoBoxPrice = std::numeric_limits<float>::infinity();
  Progress().worldAttemptsDictionary.IncreaseAttempt(2);
  Progress().gridData.GridObjectDatas.push_back({.X = 4, .Y = 1, .Tier = 3, .rotation = 2});
  Progress().slotDatas.push_back({.Type = ButtonToyType::None});
  Progress().turretsOwnedDic[{Model::Sniper, Rarity::Rare}].damageLevel = 2;
  Progress().turretsOwnedDic[{Model::Classic, Rarity::Common}].revivedThisRun = true;
  Progress().boostersOwnedDic[BoosterType::NukeAll] = {BoosterType::NukeAll, 3, 1.5f};
  Progress().expeditionDatas[0] = {true, engine::DateTime(2026, 1, 5, 10, 30)};
  SaveManager::Container().isFirstLaunch = false;
  ASSERT_TRUE(SaveManager::Save(true, true));

  for (const char* part : {
           R"(<?xml version="1.0" encoding="utf-8"?><SaveContainer xmlns:xsd=)",
           "<appVersion>0.14</appVersion><isGdprAccepted>true</isGdprAccepted>",
           "<int>0</int></worldAttempt><money>0.1</money>",
           "<worldAttemptsDictionary><dic><WorldAttempt><world>2</world><attempt>1</attempt>",
           "<gridData><GridObjectDatas><GridObjectData><X>4</X><Y>1</Y><Type>BaseButton</Type><Tier>3</Tier>",
           "<slotDatas><SlotData><Type>None</Type><Tier>-1</Tier><rotation>0</rotation>",
           "</bestChapterWave><turretsOwned><ValueTupleOfTurretTypeTurretSaveData><Item1><model>Sniper</model>",
           "</turretsOwned><turretsEquiped><TurretType><model>None</model><rarity>Common</rarity>",
           "<lastClaimDate>0001-01-01T00:00:00</lastClaimDate>",
           "<ValueTupleOfBoosterTypeBoosterSaveData><Item1>NukeAll</Item1><Item2><type>NukeAll</type>",
           "<boostersEquiped><BoosterType>None</BoosterType>",
           "<dailyChestClaimed><boolean>false</boolean>",
           "<ExpeditionData><expeditionLaunched>true</expeditionLaunched><startTime>2026-01-05T10:30:00+00:00<",
           "</progression><iAP><removeAdsProductPurchased>",
       }) {
    EXPECT_THAT(Written(), HasSubstr(part));
  }

  const engine::Json before = SaveManager::Container().ToJson();
  EXPECT_EQ(before["progression"]["turretsOwned"][0]["Item1"]["model"], "Sniper");
  Load();
  EXPECT_EQ(SaveManager::Container().ToJson(), before);
}

TEST_F(SaveTest, ReadingToleratesMissingUnknownAndMiscountedElements) {
  Load("\xEF\xBB\xBF" + SaveWith(R"(<pets>3</pets><gems> 7 </gems>
    <lastClaimDate>2026-01-05T10:00:00.5+02:00</lastClaimDate>
    <turretsEquiped><TurretType><model>Fire</model></TurretType></turretsEquiped><expeditionDatas />
    <damageUpgradeLevel><int>1</int><int>2</int><int>3</int><int>4</int></damageUpgradeLevel>)"));
  EXPECT_EQ(Progress().gems, 7);
  EXPECT_EQ(Progress().money, 1);
  EXPECT_EQ(Progress().lastClaimDate.ToIso(), "2026-01-05T08:00:00.5");
  EXPECT_THAT(Progress().turretsEquiped,
              testing::ElementsAre(TurretType{Model::Fire, Rarity::Common}, TurretType::None, TurretType::None));
  EXPECT_THAT(Progress().damageUpgradeLevel, testing::ElementsAre(1, 2, 3));
}

TEST_F(SaveTest, ADamagedFileFallsBackToTheBackup) {
  const std::string good = SaveWith("<gems>50</gems>");
  const std::string pair =
      "<ValueTupleOfBoosterTypeBoosterSaveData><Item1>NukeAll</Item1></ValueTupleOfBoosterTypeBoosterSaveData>";
  Load(good);
  for (const std::string& damaged : {
           std::string(),
           "<SaveContainer />" + std::string(23, ' '),
           good.substr(0, good.size() - 5),
           "<Other>" + good + "</Other>",
           SaveWith("<gems>many</gems>"),
           SaveWith("<gems>4294967296</gems>"),
           SaveWith("<boostersEquiped><BoosterType>Laser</BoosterType></boostersEquiped>"),
           SaveWith("<boostersOwned>" + pair + pair + "</boostersOwned>"),
       }) {
    Load(damaged);
    EXPECT_EQ(Progress().gems, 50) << damaged;
  }
  EXPECT_TRUE(log.Contains("Loaded backup save file"));

  dataFolder.Write("SaveBackup.s", "garbage");
  Load("garbage");
  EXPECT_TRUE(SaveManager::Container().isFirstLaunch);
  EXPECT_EQ(Progress().gems, 0);
  EXPECT_EQ(ReadDataFile("SaveBackup.s"), "garbage");
}

TEST_F(SaveTest, OlderVersionsMigrate) {
  struct Case {
    const char* version;
    int tokens, step, wave, attempts, tierFiveX;
  };
  for (const Case& expected : std::initializer_list<Case>{{"0.4.1", 3, 11, 1, 0, 3},
                                                          {"0.5", 3, 11, 1, 0, 3},
                                                          {"0.5.1", 3, 11, 1, 0, 3},
                                                          {"0.6", 0, 11, 1, 0, 3},
                                                          {"0.8", 0, 5, 4, 6, 3},
                                                          {"0.9.1", 0, 5, 4, 0, 2},
                                                          {"0.10", 0, 5, 4, 0, 2},
                                                          {"0.11", 0, 5, 4, 0, 2},
                                                          {"0.12", 0, 5, 4, 0, 3},
                                                          {"0.13", 0, 19, 1, 0, 3},
                                                          {"0.13.1", 0, 19, 1, 0, 3},
                                                          {"0.13.2", 0, 19, 1, 0, 3}}) {
    SCOPED_TRACE(expected.version);
    Load(SaveWith(R"(<coin>10</coin><worldAttempt><int>4</int><int>2</int></worldAttempt>
      <currentWave>4</currentWave><currentWaveTimer>2</currentWaveTimer><onboardingStep>5</onboardingStep>
      <gridData><GridObjectDatas><GridObjectData><X>3</X><Tier>5</Tier></GridObjectData>
      <GridObjectData><X>3</X><Tier>4</Tier></GridObjectData></GridObjectDatas></gridData>)",
                  expected.version));
    EXPECT_THAT((std::array{Progress().tokenDamage, Progress().tokenFireRate, Progress().tokenHealth}),
                testing::Each(expected.tokens));
    EXPECT_EQ(Progress().onboardingStep, expected.step);
    EXPECT_EQ(Progress().currentWave, expected.wave);
    EXPECT_EQ(Progress().IsInGame(), expected.wave > 1);
    EXPECT_EQ(Progress().worldAttemptsDictionary.GetTotalAttempt(), expected.attempts);
    EXPECT_EQ(Progress().gridData.GridObjectDatas[0].X, expected.tierFiveX);
    EXPECT_EQ(Progress().gridData.GridObjectDatas[1].X, 3);
    EXPECT_THAT(ReadDataFile("SaveBackup.s").value(), HasSubstr("<appVersion>0.14<"));
  }
}

TEST_F(SaveTest, UnforcedSavesAreTenSecondsApart) {
  Load();
  const auto saveGemsAfter = [&](double seconds, int gems) {
    RunSeconds(seconds);
    Progress().gems = gems;
    SaveManager::Save(false, false);
  };
  saveGemsAfter(9, 1);
  EXPECT_FALSE(ReadDataFile("Save.s"));
  saveGemsAfter(2, 2);
  saveGemsAfter(5, 3);
  EXPECT_THAT(Written(), HasSubstr("<gems>2<"));
  EXPECT_EQ(Progress().lastRecordedTime, engine::DateTime::Min());
  EXPECT_NEAR(Progress().levelDuration, 16, 0.1);

  SaveManager::Save(true, true);
  EXPECT_THAT(Written(), HasSubstr("<gems>3<"));
  EXPECT_EQ(Progress().lastRecordedTime, engine::Clock::Now());
}

TEST_F(SaveTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  dataFolder.Write("Save.s", SaveWith("<gems>50</gems>"));
  // A folder in the way of the temporary file fails the write, whatever rights the test has.
  dataFolder.Write("Save.s.tmp/blocker", "");
  dataFolder.Write("SaveBackup.s.tmp/blocker", "");
  Load();
  EXPECT_EQ(Progress().gems++, 50);
  EXPECT_FALSE(SaveManager::Save(true, true));
  EXPECT_EQ(ReadDataFile("Save.s"), SaveWith("<gems>50</gems>"));
  EXPECT_EQ(log.Errors().size(), 2);
}

}  // namespace
}  // namespace game
