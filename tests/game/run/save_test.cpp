/*
 * Runs SaveManager against files in a test data folder: a test puts a Save.s there or leaves it
 * out, starts a manager, then checks the progress in memory, the files on disk and the log. A
 * restart is the basic step: Load ends the running manager, which may still commit, and then
 * creates one that reads the folder. Loading a readable save also yields SaveBackup.s, which later
 * loads in the same test fall back on, so the steps within a test depend on their order.
 */
#include <sys/stat.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

#include "engine/core/calendar.h"
#include "engine/core/text.h"
#include "game/run/save/save_manager.h"
#include "tests/support/sdk/sdk_test.h"

namespace game {
namespace {

using testing::HasSubstr;

// Names just the elements that a test cares about, so the rest of the container has to come from
// defaults. The default version equals the one that a fresh start reports, 0.14, which keeps
// migration out of tests that do not pass an older one.
std::string SaveWith(std::string_view progression, std::string_view version = "0.14") {
  return fmt::format("<SaveContainer><appVersion>{}</appVersion><progression>{}</progression></SaveContainer>", version,
                     progression);
}

// Restarts the manager over one data folder, whose files carry over from one Load of a test to the
// next.
class SaveTest : public tests::SdkTest {
 protected:
  /// As a launch of the app does, after the last one ended.
  void Load() {
    // The old manager goes first, so that its last commit is on disk before the new one reads.
    Quit();
    engine::Object::Create("Save").Add<SaveManager>();
  }
  void Load(std::string_view file) {
    Quit();
    // Written after Quit, since the old manager's last commit could otherwise replace this text.
    // The Quit within Load() then has no manager left to end and just runs frames.
    dataFolder.Write("Save.s", file);
    Load();
  }
  /// The manager commits what is pending as it goes.
  void Quit() {
    if (SaveManager::Instance()) SaveManager::Instance()->GetObject().Destroy();
    // Frames run so that the destruction is complete before a caller writes files or creates the
    // next manager.
    RunFrames();
  }
  /// Without line breaks and indentation.
  std::string Written() const {
    // Joins the trimmed lines, so that an expected fragment can run across element borders, such
    // as the end of turretsOwned and the start of turretsEquiped. Without a Save.s, value() throws
    // and the test fails.
    std::string text;
    for (const std::string& line : engine::Split(ReadDataFile("Save.s").value(), '\n')) text += engine::Trim(line);
    return text;
  }
};

TEST_F(SaveTest, AFirstLaunchWritesNothingUntilAsked) {
  Load();
  EXPECT_TRUE(SaveManager::saveContainer().isFirstLaunch);
  EXPECT_EQ(SaveManager::saveContainer().appVersion, "0.14");
  // The equality is exact, so LocalNow must give the same value during Load and at this check.
  EXPECT_EQ(Progress().firstLaunchDate, engine::Calendar::LocalNow());
  EXPECT_FALSE(ReadDataFile("Save.s") || ReadDataFile("SaveBackup.s"));

  // The first argument forces the write, whatever the time since the last one. The second, false
  // here, leaves lastRecordedTime as it is.
  ASSERT_TRUE(SaveManager::Save(true, false));
  // Saving writes the main file alone; the backup is there once the next Load is done.
  EXPECT_FALSE(ReadDataFile("SaveBackup.s"));
  Load();
  EXPECT_FALSE(SaveManager::saveContainer().isFirstLaunch);
  EXPECT_TRUE(ReadDataFile("SaveBackup.s"));
}

TEST_F(SaveTest, TheFileHasItsFormAndReadsBackTheSame) {
  Load();
  // A float that has no exact binary form: the file must hold the short text 0.1, not the digits
  // of the value widened to a double.
  Progress().money = 0.1f;
  // Infinity is in none of the fragments below, so the comparison at the end of the test is what
  // covers it.
  Progress().currentAmmoBoxPrice = std::numeric_limits<float>::infinity();
  Progress().worldAttemptsDictionary.IncreaseAttempt(2);
  Progress().gridData.GridObjectDatas.push_back({.X = 4, .Y = 1, .Tier = 3, .rotation = 2});
  // Tier and rotation are left at their defaults, which the file must still spell out as -1 and 0.
  Progress().slotDatas.push_back({.Type = ButtonToyType::None});
  // Sniper is added before Classic and is expected first, both in the file and at index 0 of the
  // JSON.
  Progress().turretsOwnedDic[{Model::Sniper, Rarity::Rare}].damageLevel = 2;
  Progress().turretsOwnedDic[{Model::Classic, Rarity::Common}].revivedThisRun = true;
  Progress().boostersOwnedDic[BoosterType::NukeAll] = {BoosterType::NukeAll, 3, 1.5f};
  Progress().expeditionDatas[0] = {true, engine::Calendar::AtWall({2026, 1, 5, 9, 30})};
  // A container read from a file has isFirstLaunch false, so a true here could show up as a
  // difference between the two containers.
  SaveManager::saveContainer().isFirstLaunch = false;
  ASSERT_TRUE(SaveManager::Save(true, true));

  // Many fragments reach from one element into the next, which pins the order of the elements as
  // well as their text. The start time ends with an opening bracket, so nothing may follow its
  // offset.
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
           "<ExpeditionData><expeditionLaunched>true</expeditionLaunched><startTime>2026-01-05T09:30:00+00:00<",
           "</progression><iAP><removeAdsProductPurchased>",
       }) {
    EXPECT_THAT(Written(), HasSubstr(part));
  }

  // The JSON is a copy of the values, so it outlasts the container that the next Load replaces.
  const engine::Json before = SaveManager::saveContainer().ToJson();
  EXPECT_EQ(before["progression"]["turretsOwned"][0]["Item1"]["model"], "Sniper");
  Load();
  EXPECT_EQ(SaveManager::saveContainer().ToJson(), before);
}

TEST_F(SaveTest, ReadingToleratesMissingUnknownAndMiscountedElements) {
  // Starts with a UTF-8 byte order mark and mixes the cases: pets is unknown and skipped, the
  // blanks around 7 are trimmed, money is missing and keeps its default of 1, and both lists have
  // a length other than three.
  Load("\xEF\xBB\xBF" + SaveWith(R"(<pets>3</pets><gems> 7 </gems>
    <lastClaimDate>2026-01-05T10:00:00.5+02:00</lastClaimDate>
    <turretsEquiped><TurretType><model>Fire</model></TurretType></turretsEquiped><expeditionDatas />
    <damageUpgradeLevel><int>1</int><int>2</int><int>3</int><int>4</int></damageUpgradeLevel>)"));
  EXPECT_EQ(Progress().gems, 7);
  EXPECT_EQ(Progress().money, 1);
  EXPECT_EQ(Progress().lastClaimDate.ToIso(), "2026-01-05T10:00:00.5+02:00") << "as it was written, offset and all";
  // 10:00:00.5 at two hours ahead of UTC is 08:00:00.5 in UTC, with the half second kept.
  EXPECT_EQ(Progress().lastClaimDate.At().Utc().ToIso(), "2026-01-05T08:00:00.5");
  // One entry was given for three slots: its missing rarity becomes Common and the other two slots
  // stay None.
  EXPECT_THAT(Progress().turretsEquiped,
              testing::ElementsAre(TurretType{Model::Fire, Rarity::Common}, TurretType::None, TurretType::None));
  // The array has three places, so the fourth value, 4, is dropped without moving the others.
  EXPECT_THAT(Progress().damageUpgradeLevel, testing::ElementsAre(1, 2, 3));
}

TEST_F(SaveTest, AFileThatIsNoSaveFallsBackToTheBackupAndIsKeptAside) {
  const std::string good = SaveWith("<gems>50</gems>");
  // This load leaves the backup with 50 gems that the damaged files below fall back on.
  Load(good);
  // The first two count as empty: no text, and a root without content padded to 40 characters. The
  // third loses 5 characters, which cuts its closing tag short, and the fourth is well formed but
  // has the wrong root.
  for (const std::string& damaged : {
           std::string(),
           "<SaveContainer />" + std::string(23, ' '),
           good.substr(0, good.size() - 5),
           "<Other>" + good + "</Other>",
       }) {
    Load(damaged);
    // The 50 comes from the backup here, even for the last case, whose inner part holds the same
    // number.
    EXPECT_EQ(Progress().gems, 50) << damaged;
  }
  EXPECT_TRUE(log.Contains("Loaded backup save file"));
  // The two that are more than empty wait for a version that can read them, and nothing writes over them.
  EXPECT_EQ(ReadDataFile("Save.s.unreadable-1"), good.substr(0, good.size() - 5));
  EXPECT_EQ(ReadDataFile("Save.s.unreadable-2"), "<Other>" + good + "</Other>");
  // The last stays in its place until a commit replaces it: a start before then, as after a kill, finds it and so the
  // backup again, and keeps it under the name it has.
  EXPECT_EQ(ReadDataFile("Save.s"), "<Other>" + good + "</Other>");
  // The same message was already logged in the loop, so just the warnings after this count show
  // that the new Load gives it again.
  const std::size_t warnings = log.Warnings().size();
  Load();
  EXPECT_EQ(Progress().gems, 50);
  const std::vector<std::string> since = log.Warnings();
  EXPECT_THAT(std::vector(since.begin() + static_cast<std::ptrdiff_t>(warnings), since.end()),
              testing::Contains("Save.s cannot be read: it is kept as Save.s.unreadable-2"));
  ASSERT_TRUE(SaveManager::Save(true, false));
  EXPECT_THAT(ReadDataFile("Save.s").value(), HasSubstr("<gems>50<"));
  EXPECT_EQ(ReadDataFile("Save.s.unreadable-2"), "<Other>" + good + "</Other>");
  // A third name would mean that the same content had been kept twice.
  EXPECT_FALSE(ReadDataFile("Save.s.unreadable-3"));

  // With the backup unreadable too, nothing is left to fall back on: the state is that of a first
  // launch, yet both files are kept.
  dataFolder.Write("SaveBackup.s", "garbage that is long enough to be more than an empty file");
  Load("garbage that is long enough to be more than an empty file, too");
  EXPECT_TRUE(SaveManager::saveContainer().isFirstLaunch);
  EXPECT_EQ(Progress().gems, 0);
  EXPECT_TRUE(ReadDataFile("SaveBackup.s.unreadable-1"));
  // Checked after a commit, because that is the moment at which the text in Save.s is replaced and
  // would be lost if it had not been kept.
  ASSERT_TRUE(SaveManager::Save(true, false));
  EXPECT_TRUE(ReadDataFile("Save.s.unreadable-3"));
}

TEST_F(SaveTest, AFolderInThePlaceOfTheSaveIsKeptAsideAndSavingGoesOn) {
  Load(SaveWith("<gems>50</gems>"));
  // The file has to go first, since the next line needs a folder of the same name.
  std::filesystem::remove(dataFolder.Path() / "Save.s");
  dataFolder.Write("Save.s/inside", "kept");
  Load();
  // Comes from the backup that the first Load left.
  EXPECT_EQ(Progress().gems, 50);
  EXPECT_TRUE(log.Contains("Save.s cannot be read: it is kept as Save.s.unreadable-1"));
  EXPECT_EQ(ReadDataFile("Save.s.unreadable-1/inside"), "kept");

  // And the backup's own place, as it is written.
  dataFolder.Write("SaveBackup.s.tmp/inside", "kept");
  // A number other than the backup's 50, so that the 60 found in SaveBackup.s below proves that
  // the backup was written anew after its blocked temporary path was cleared.
  Progress().gems = 60;
  ASSERT_TRUE(SaveManager::Save(true, false));
  Load();
  EXPECT_EQ(Progress().gems, 60);
  EXPECT_TRUE(log.Contains("SaveBackup.s.tmp is not a file: it is kept as SaveBackup.s.tmp.unreadable-1"));
  EXPECT_THAT(ReadDataFile("SaveBackup.s").value(), HasSubstr("<gems>60<"));
  // Keeping something aside is a warning and not an error, since the save still works.
  EXPECT_TRUE(log.Errors().empty());
}

// Each would have been read without end, or into more memory than a phone has, at every launch.
TEST_F(SaveTest, WhatCannotBeReadInThePlaceOfTheSaveIsKeptAsideAndTheBackupLoads) {
  Load(SaveWith("<gems>50</gems>"));
  const std::filesystem::path save = dataFolder.Path() / "Save.s";
  // Pairs the system's error text with a function that puts such a thing in place: a link to an
  // endless device, a pipe, and a file stretched to 20 GiB. The last begins with a readable save
  // of 1 gem, so a partial read would show 1 and not 50. The order of the cases decides the
  // numbers of the kept names.
  const std::pair<const char*, std::function<void()>> cases[] = {
      {"Operation not supported", [&] { std::filesystem::create_symlink("/dev/zero", save); }},
      {"Operation not supported", [&] { ASSERT_EQ(::mkfifo(save.c_str(), 0666), 0); }},
      {"File too large",
       [&] {
         dataFolder.Write("Save.s", SaveWith("<gems>1</gems>"));
         std::filesystem::resize_file(save, std::uintmax_t{20} << 30);
       }},
  };
  // Raised before each case, so the first one expects the name ending in 1.
  int kept = 0;
  for (const auto& [reason, make] : cases) {
    SCOPED_TRACE(reason);
    ++kept;
    // Making the link or the pipe fails if the path is taken, and the save of the previous round
    // lies there. In the first round it is the file of the opening Load.
    std::filesystem::remove(save);
    make();
    Load();
    EXPECT_EQ(Progress().gems, 50);
    EXPECT_TRUE(log.Contains(fmt::format("Reading Save.s failed: {}", reason)));
    EXPECT_TRUE(log.Contains(fmt::format("Save.s cannot be read: it is kept as Save.s.unreadable-{}", kept)));
    // Saving writes a new file beside the one kept.
    Progress().gems = 50;
    ASSERT_TRUE(SaveManager::Save(true, false));
    EXPECT_THAT(ReadDataFile("Save.s").value(), HasSubstr("<gems>50<"));
  }
  // Each kept entry still has its kind or its full size, so it was moved as it stood and not read
  // and copied.
  EXPECT_TRUE(std::filesystem::is_symlink(dataFolder.Path() / "Save.s.unreadable-1"));
  EXPECT_TRUE(std::filesystem::is_fifo(dataFolder.Path() / "Save.s.unreadable-2"));
  EXPECT_EQ(std::filesystem::file_size(dataFolder.Path() / "Save.s.unreadable-3"), std::uintmax_t{20} << 30);
  EXPECT_TRUE(log.Errors().empty());
}

TEST_F(SaveTest, AValueThatCannotBeReadOrWasNeverWrittenIsMendedAndTheRestLoads) {
  // The braces take the quantity. The text is not a compile-time constant, so its uses below need
  // fmt::runtime.
  const std::string pair =
      "<ValueTupleOfBoosterTypeBoosterSaveData><Item1>NukeAll</Item1><Item2><quantity>{}</quantity></Item2>"
      "</ValueTupleOfBoosterTypeBoosterSaveData>";
  const std::string turret =
      "<ValueTupleOfTurretTypeTurretSaveData><Item1><model>Sniper</model><rarity>Rare</rarity></Item1>"
      "<Item2><damageLevel>{}</damageLevel><currentHealth>{}</currentHealth></Item2>"
      "</ValueTupleOfTurretTypeTurretSaveData>";
  // One damaged element, a part of the single warning that it must cause, and a check of the value
  // that replaces it.
  struct Case {
    std::string progression;
    std::string warning;
    std::function<void()> check;
  };
  // Two rules meet here. Text that gives no usable value, such as many, NaN or an integer too
  // large for its type, falls back to the default: money to 1, tickets to 0. A number that is
  // merely out of range moves to the nearest bound: onboardingStep 25 to 19, tokenDamage -5 to 0.
  // In a list the other entries stay, so 1 and 99 become 1, 60 and the default 0.
  const std::vector<Case> cases = {
      {"<money>many</money>", "Save.s: progression.money holds \"many\"", [] { EXPECT_EQ(Progress().money, 1); }},
      {"<tickets></tickets>", "progression.tickets holds \"\"", [] { EXPECT_EQ(Progress().tickets, 0); }},
      {"<tickets>9000000000000000000</tickets>", "progression.tickets holds", [] { EXPECT_EQ(Progress().tickets, 0); }},
      {"<playtime>NaN</playtime>", "progression.playtime holds \"NaN\"", [] { EXPECT_EQ(Progress().playtime, 0); }},
      // Counters of play time and a run's money take the most that a player could reach, which nothing overflows.
      {"<playtime>1e300</playtime>", "progression.playtime is 1E+300, beyond 0 to 31557600000",
       [] { EXPECT_EQ(Progress().playtime, 31'557'600'000.0f); }},
      {"<levelDuration>9e18</levelDuration>", "progression.levelDuration is 9E+18, beyond 0 to 31557600000",
       [] { EXPECT_EQ(Progress().levelDuration, 31'557'600'000.0f); }},
      {"<money>9e18</money>", "progression.money is 9E+18, beyond 0 to 1000000000: it is now 1000000000",
       [] { EXPECT_EQ(Progress().money, 1e9f); }},
      {"<boostersOwned>"
       "<ValueTupleOfBoosterTypeBoosterSaveData><Item1>NukeAll</Item1><Item2><remainingCooldown>1e30</"
       "remainingCooldown>"
       "</Item2></ValueTupleOfBoosterTypeBoosterSaveData></boostersOwned>",
       "progression.boostersOwned[0].Item2.remainingCooldown is 1E+30, beyond 0 to 86400: it is now 86400",
       [] { EXPECT_EQ(Progress().boostersOwnedDic.at(BoosterType::NukeAll).remainingCooldown, 86'400); }},
      {"<boostersEquiped><BoosterType>Laser</BoosterType></boostersEquiped>",
       "progression.boostersEquiped[0] holds \"Laser\"",
       [] { EXPECT_EQ(Progress().boostersEquiped[0], BoosterType::None); }},
      {"<onboardingStep>25</onboardingStep>", "progression.onboardingStep is 25, beyond 0 to 19: it is now 19",
       [] { EXPECT_EQ(Progress().onboardingStep, 19); }},
      {"<slowDebuffUpgradeIndex>2147483647</slowDebuffUpgradeIndex>", "progression.slowDebuffUpgradeIndex is",
       [] { EXPECT_EQ(Progress().slowDebuffUpgradeIndex, 10); }},
      {"<tokenDamage>-5</tokenDamage>", "progression.tokenDamage is -5", [] { EXPECT_EQ(Progress().tokenDamage, 0); }},
      {"<currentChapterNumber>0</currentChapterNumber>", "progression.currentChapterNumber is 0",
       [] { EXPECT_EQ(Progress().currentChapterNumber, 1); }},
      {"<damageUpgradeLevel><int>1</int><int>99</int></damageUpgradeLevel>", "progression.damageUpgradeLevel[1] is 99",
       [] { EXPECT_THAT(Progress().damageUpgradeLevel, testing::ElementsAre(1, 60, 0)); }},
      {"<boostersOwned>" + fmt::format(fmt::runtime(pair), 4) + fmt::format(fmt::runtime(pair), 9) + "</boostersOwned>",
       "progression.boostersOwned holds the key NukeAll again: the first one is kept",
       [] { EXPECT_EQ(Progress().boostersOwnedDic.at(BoosterType::NukeAll).quantity, 4); }},
      {"<turretsOwned>" + fmt::format(fmt::runtime(turret), 8, "NaN") + "</turretsOwned>",
       "progression.turretsOwned[0].Item2.currentHealth holds \"NaN\", which it cannot: it is now -1",
       [] {
         // The NaN costs just its own field: the damageLevel of 8 beside it survives, and
         // currentHealth takes -1.
         const TurretSaveData& saved = Progress().turretsOwnedDic.at({Model::Sniper, Rarity::Rare});
         EXPECT_EQ(saved.damageLevel, 8);
         EXPECT_EQ(saved.currentHealth, -1);
       }},
  };
  for (const Case& damaged : cases) {
    SCOPED_TRACE(damaged.progression);
    // The log keeps growing over the cases, so each one is measured from its own start.
    const std::size_t before = log.Warnings().size();
    Load(SaveWith("<gems>50</gems>" + damaged.progression));
    EXPECT_EQ(Progress().gems, 50);
    // Rules out that the whole file was dropped for a new start.
    EXPECT_FALSE(SaveManager::saveContainer().isFirstLaunch);
    const std::vector<std::string> warnings = log.Warnings();
    // Exactly one more: a value reported twice, or a healthy neighbour reported with it, fails
    // here. It also makes sure that back() below is the warning of this case.
    ASSERT_EQ(warnings.size(), before + 1);
    EXPECT_THAT(warnings.back(), HasSubstr(damaged.warning));
    damaged.check();
  }
}

TEST_F(SaveTest, TheLargestFloatReadsBackAsItselfAndOnlyWhatIsBeyondItIsMended) {
  // The largest float is about 3.40282347E+38, so the first text is slightly above it as a decimal
  // and still rounds to it. The second lies past the midpoint to the next power of two, about
  // 3.402823568E+38, and would round to infinity. A plain comparison of the decimal with the limit
  // would wrongly mend the first.
  const float largest = std::numeric_limits<float>::max();
  // The text that the game writes of the largest float, and the least beyond it that no float rounds to.
  for (const auto& [text, mended] : {std::pair{"3.4028235E+38", false}, std::pair{"3.40282357E+38", true}}) {
    SCOPED_TRACE(text);
    const std::size_t before = log.Warnings().size();
    Load(
        SaveWith("<turretsOwned><ValueTupleOfTurretTypeTurretSaveData><Item1><model>Sniper</model><rarity>Rare</rarity>"
                 "</Item1><Item2><currentHealth>" +
                 std::string(text) + "</currentHealth></Item2></ValueTupleOfTurretTypeTurretSaveData></turretsOwned>"));
    // Both texts end at the same value, so the count of warnings is what tells them apart.
    EXPECT_EQ(Progress().turretsOwnedDic.at({Model::Sniper, Rarity::Rare}).currentHealth, largest);
    EXPECT_EQ(log.Warnings().size(), before + (mended ? 1 : 0));
  }
}

TEST_F(SaveTest, WhatTheValuesOfAFileCannotSayTogetherIsMended) {
  // The order of the two mends shows in the result. The first 64 boxes are all at 2, 1, so 63 go
  // as duplicates and one stays. The box at 3, 1 comes after the first 50,000 and falls to the
  // bound, although its tile is free; removing duplicates first would have left two.
  std::string boxes;
  for (int box = 0; box < 50'000; ++box) boxes += "<GridObjectData><X>2</X><Y>1</Y></GridObjectData>";
  boxes += "<GridObjectData><X>3</X><Y>1</Y></GridObjectData>";
  const std::string sniper = "<TurretType><model>Sniper</model><rarity>Rare</rarity></TurretType>";
  Load(SaveWith("<gridData><GridObjectDatas>" + boxes + "</GridObjectDatas></gridData>" +  //
                "<worldAttemptsDictionary><dic><WorldAttempt><world>0</world><attempt>3</attempt></WorldAttempt>"
                "<WorldAttempt><world>0</world><attempt>7</attempt></WorldAttempt>"
                "<WorldAttempt><world>42</world><attempt>1</attempt></WorldAttempt></dic></worldAttemptsDictionary>"
                "<currentChapterNumber>2</currentChapterNumber><bestChapterWave><chapter>99</chapter><wave>3</wave>"
                "</bestChapterWave><turretsEquiped>" +
                sniper + sniper + sniper + "</turretsEquiped>"));
  // The bound keeps 64 of the boxes, and one tile holds one of them.
  ASSERT_EQ(Progress().gridData.GridObjectDatas.size(), 1);
  EXPECT_EQ(Progress().gridData.GridObjectDatas[0].X, 2);
  // World 42 does not exist and goes. Of the two entries for world 0 the earlier one stays, with
  // its 3 attempts and not 7 or a sum of 10.
  EXPECT_THAT(Progress().worldAttemptsDictionary.dic,
              testing::ElementsAre(
                  testing::AllOf(testing::Field(&WorldAttempt::world, 0), testing::Field(&WorldAttempt::attempt, 3))));
  // Mended in two steps: chapter 99 first comes down to 11, as the warning below shows, and then
  // to 2, the current chapter. The wave does not carry over to another chapter, so 3 becomes 1.
  EXPECT_EQ(Progress().bestChapterWave, (ChapterWavePair{2, 1}));
  EXPECT_EQ(Progress().currentChapterNumber, 2);
  EXPECT_THAT(Progress().turretsEquiped,
              testing::ElementsAre(TurretType{Model::Sniper, Rarity::Rare}, TurretType::None, TurretType::None));
  for (const char* warning : {
           "progression.gridData.GridObjectDatas holds more than 64 items: the first 64 are kept",
           "progression.gridData.GridObjectDatas holds 63 more objects on a tile that another one takes",
           "progression.worldAttemptsDictionary holds 1 worlds that do not exist",
           "progression.worldAttemptsDictionary holds 1 more entries for a world",
           "progression.bestChapterWave is world 11, which no run has reached: it is now 2",
           "progression.turretsEquiped[1] repeats an earlier slot",
           "progression.turretsEquiped[2] repeats an earlier slot",
       }) {
    EXPECT_TRUE(log.Contains(warning)) << warning;
  }
}

TEST_F(SaveTest, ANumberThatNoLoadWouldKeepIsMendedBeforeItIsWritten) {
  Load();
  // As a grant below zero, or a setting beyond its steps, would leave them.
  Progress().boostersOwnedDic[BoosterType::NukeAll] = {BoosterType::NukeAll, -5, 0};
  Progress().gems = -20;
  PlayerSettings().tokenDensity = 250;
  // One above the highest level, 60.
  Progress().turretsOwnedDic[{Model::Sniper, Rarity::Rare}].damageLevel = 61;
  ASSERT_TRUE(SaveManager::Save(true, false));

  // The values in memory are mended along with the file, so the running game and the next load
  // agree.
  EXPECT_EQ(Progress().boostersOwnedDic.at(BoosterType::NukeAll).quantity, 0);
  EXPECT_EQ(Progress().gems, 0);
  EXPECT_EQ(PlayerSettings().tokenDensity, 100);
  EXPECT_THAT(Written(),
              testing::AllOf(HasSubstr("<gems>0</gems>"), HasSubstr("<tokenDensity>100</tokenDensity>"),
                             HasSubstr("<quantity>0</quantity>"), HasSubstr("<damageLevel>60</damageLevel>")));
  // The same mends that are warnings on a load are errors on a save. The list must match in full,
  // so a fifth message fails too.
  EXPECT_THAT(log.Errors(),
              testing::UnorderedElementsAre(
                  "Save.s is not written as it was: settings.tokenDensity is 250, beyond 0 to 100: it is now 100",
                  "Save.s is not written as it was: progression.gems is -20, beyond 0 to 2147483647: it is now 0",
                  HasSubstr("progression.turretsOwned[0].Item2.damageLevel is 61, beyond 0 to 60: it is now 60"),
                  HasSubstr("progression.boostersOwned[0].Item2.quantity is -5, beyond 0 to 2147483647: it is now 0")));

  // What was written is what a load keeps, and the next commits find nothing more to mend.
  const std::size_t errors = log.Errors().size();
  Load();
  ASSERT_TRUE(SaveManager::Save(true, false));
  // Messages about values mended on a load start with the file name and a colon, which this filter
  // looks for; other warnings may appear.
  EXPECT_THAT(log.Warnings(), testing::Not(testing::Contains(HasSubstr("Save.s:"))));
  EXPECT_EQ(log.Errors().size(), errors);
  EXPECT_EQ(Progress().boostersOwnedDic.at(BoosterType::NukeAll).quantity, 0);
}

TEST_F(SaveTest, OlderVersionsMigrate) {
  // What one old version must turn into: tokens holds for all three token counters, attempts is
  // the total over all worlds, and tierFiveX is the X of the first grid object.
  struct Case {
    const char* version;
    int tokens, step, wave, attempts, tierFiveX;
  };
  // Version parts must compare as numbers: as text, 0.10 would sort before 0.4.1 and receive the 3
  // tokens of the oldest saves. The 6 attempts of 0.8 are the 4 and 2 of the old worldAttempt
  // list.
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
    // The progress is the same for all versions, so a difference in the results comes from the
    // version alone.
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
    // The object of tier 4 starts at the same X and stays there in all cases, so the shift is tied
    // to tier 5.
    EXPECT_EQ(Progress().gridData.GridObjectDatas[1].X, 3);
    // The backup already carries the current version, so it was written after the migration.
    EXPECT_THAT(ReadDataFile("SaveBackup.s").value(), HasSubstr("<appVersion>0.14<"));
  }
}

TEST_F(SaveTest, UnforcedSavesAreTenSecondsApart) {
  Load();
  // Asks for a save without forcing it, with a different number of gems each time, so that the
  // file tells which call wrote it.
  const auto saveGemsAfter = [&](double seconds, int gems) {
    RunSeconds(seconds);
    Progress().gems = gems;
    SaveManager::Save(false, false);
  };
  saveGemsAfter(9, 1);
  EXPECT_FALSE(ReadDataFile("Save.s"));
  // Calls come at 9, 11 and 16 seconds. The first is too early, the second writes, and the third
  // is 5 seconds after that write and is skipped, so the file holds 2 gems.
  saveGemsAfter(2, 2);
  saveGemsAfter(5, 3);
  EXPECT_THAT(Written(), HasSubstr("<gems>2<"));
  // Still unset although a write took place, because its second argument was false.
  EXPECT_EQ(Progress().lastRecordedTime, engine::LocalTime::Min());
  // The duration adds up over the frames, 9 + 2 + 5 seconds, hence the tolerance.
  EXPECT_NEAR(Progress().levelDuration, 16, 0.1);

  // Just 5 seconds after the last write, but forced; the second argument now records the time.
  SaveManager::Save(true, true);
  EXPECT_THAT(Written(), HasSubstr("<gems>3<"));
  EXPECT_EQ(Progress().lastRecordedTime, engine::Calendar::LocalNow());
}

TEST_F(SaveTest, AFailedWriteIsReportedAndLeavesTheOldFile) {
  dataFolder.Write("Save.s", SaveWith("<gems>50</gems>"));
  // A folder in the way of the temporary file that cannot be kept aside, since a hundred are kept already, fails the
  // write whatever rights the test has.
  for (const std::string name : {"Save.s.tmp", "SaveBackup.s.tmp"}) {
    // A file inside turns the temporary name into a folder that is not empty.
    dataFolder.Write(name + "/blocker", "");
    for (int n = 1; n <= 100; ++n) dataFolder.Write(fmt::format("{}.unreadable-{}", name, n), "");
  }
  Load();
  // Compares the old value and then leaves 51, so a write that went through would change the file.
  EXPECT_EQ(Progress().gems++, 50);
  EXPECT_FALSE(SaveManager::Save(true, true));
  // The old text is still there unchanged, without the 51.
  EXPECT_EQ(ReadDataFile("Save.s"), SaveWith("<gems>50</gems>"));
  // Two paths are blocked, the save's and the backup's, and two errors are expected in all.
  EXPECT_EQ(log.Errors().size(), 2);
}

}  // namespace
}  // namespace game
