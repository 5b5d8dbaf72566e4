/*
 * Exercises the main menu: choosing a world, the drops list, popups, the rating prompt, settings
 * and the reminders scheduled on a pause. Cases start the session with an edited save or remote
 * variables, act through Do, and read the screen, the progress or the journal in which the desktop
 * platform notes its calls. The reminder cases build on the same fixture and move the first launch
 * date back instead of waiting for days to pass.
 */
#include "engine/core/calendar.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "game/game_references.h"
#include "game/run/balancing/balancing_loader.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/flow/state_transition_manager.h"
#include "game/run/power_ups/power_up_types.h"
#include "game/run/save/save_manager.h"
#include "game/shell/menu/app_rating.h"
#include "game/shell/menu/menu_ui_manager.h"
#include "game/shell/notifications/local_notifications_manager.h"
#include "platform/desktop/desktop_notifications.h"
#include "platform/preferences.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

using platform::desktop::ReviewBehaviour;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class MenuTest : public tests::GameTest {
 protected:
  // Set in the constructor so that it is in place before a test launches the session; Calls finds
  // its counts in this journal.
  MenuTest() { options.app.device.journal = true; }

  void StartWithBestWorld(int world) {
    StartInMenu([world](SaveContainer& save) { save.progression.bestChapterWave = {world, 1}; });
  }
  static MenuUiManager& Menu() { return *References().MenuUIManager; }
  /// How often a stand-in got that call.
  int Calls(std::string_view call) const {
    // A journal that was never written is read as empty text. The name is searched for with its
    // quotes, so a longer name that contains it does not count. Two occurrences split the text
    // into three pieces, and 3 - 1 gives 2.
    const std::string journal = engine::ReadFile(data.Path() / platform::desktop::Journal::kFileName).value_or("");
    return static_cast<int>(engine::Split(journal, fmt::format("\"{}\"", call)).size()) - 1;
  }
};

TEST_F(MenuTest, ArrowsAndSwipesChooseAWorldAndOnlyAnUnlockedOneCanBePlayed) {
  StartWithBestWorld(2);
  EXPECT_TRUE(Shows("Scorching Desert"));
  EXPECT_FALSE(Can("tap PreviousWorld"));

  Do("tap NextWorld\nwait 1");
  EXPECT_EQ(Progress().currentChapterNumber, 2);
  Do("tap NextWorld\nwait 1");
  EXPECT_TRUE(Shows("Ruined City"));
  // The result is ignored on purpose: the button may or may not accept the tap. What counts is
  // that the locked world is neither chosen nor started.
  Can("tap Play");
  EXPECT_EQ(Progress().currentChapterNumber, 2);
  EXPECT_TRUE(StateTransitionManager::Instance()->IsIn(StateTransitionManager::States::Menu));

  Do("drag 0.2,0.45 0.8,0.45\nwait 2");
  EXPECT_FALSE(Shows("Ruined City"));
  const int chosen = Progress().currentChapterNumber;
  Do("tap Play\nwait 1");
  EXPECT_TRUE(StateTransitionManager::Instance()->IsIn(StateTransitionManager::States::InGame));
  // World numbers start at 1 and the chapters at index 0, so world 2 is chapters[1]. The
  // comparison is by address: the generator must use the loaded chapter itself, not a copy.
  EXPECT_EQ(References().enemyGenerator->currentChapter, &BalancingLoader::Instance()->chapters[chosen - 1]);
  EXPECT_FALSE(Shows("PLAY"));
}

TEST_F(MenuTest, ASavedWorldOfZeroFocusesTheFirst) {
  StartInMenu([](SaveContainer& save) { save.progression.currentChapterNumber = 0; });
  EXPECT_TRUE(Shows("Scorching Desert"));

  Do("tap ShopTab");
  Progress().currentChapterNumber = 0;
  Do("tap WorldTab\nwait 1");
  EXPECT_TRUE(Shows("Scorching Desert"));
  EXPECT_FALSE(Can("tap PreviousWorld"));
  // No save can hold world 0: a commit mends it, and says so.
  AllowErrors();
}

TEST_F(MenuTest, ANewRunStartsWithoutTheLastOnesPowerUpsAndRevive) {
  StartInMenu([](SaveContainer& save) {
    save.progression.attackBoostUpgradeIndex = 3;
    save.progression.reviveAllRVUsedThisRun = true;
  });
  Do("tap Play\nwait 1");
  EXPECT_EQ(SavedLevel(PowerUpTypes::attackBoost), 0);
  EXPECT_FALSE(Progress().reviveAllRVUsedThisRun);
}

TEST_F(MenuTest, DropsListEachDefinedTurretOnce) {
  AllowErrors();
  StartInMenu();
  // Makes the first drop a combination that has no definition. The list has to leave it out and
  // log an error instead of showing it.
  BalancingLoader::Instance()->chapters[0].turretsDropped[0].turretType = {Model::Sniper, Rarity::Legendary};
  Do("tap World1/Drops\nwait 1\ntap Drops1/Panel/Close\ntap World1/Drops\nwait 1");

  // The list was opened twice, so 3 children also show that the second opening did not add its
  // entries to the first ones. The two errors below are one for each opening.
  EXPECT_EQ(Menu().GetObject().FindDescendant("Drops1")->FindDescendant("Turrets")->Children().size(), 3u);
  EXPECT_TRUE(Shows("Minigun"));
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Sniper_Legendary"), HasSubstr("Sniper_Legendary")));
}

TEST_F(MenuTest, ANewWorldIsGreetedOnceAndOneBeyondTheLastIsNot) {
  SetRemoteVariables(R"({"ENABLE_010_FEATURES": false, "POPUP_IAP_PLACEMENT_AFTER_WORLD_1": false})");
  StartInMenu();
  // Recreates what a won world leaves behind, then opens the menu, which must clear the flag so
  // that the greeting does not return.
  const auto unlock = [this](int world) {
    Progress().bestChapterWave = {world, 1};
    References().enemyGenerator->UnlockNewChapter = true;
    Menu().Open();
    Do("wait 1");
    EXPECT_FALSE(References().enemyGenerator->UnlockNewChapter);
  };

  unlock(2);
  EXPECT_TRUE(Shows("New abilities!"));
  EXPECT_EQ(Progress().currentChapterNumber, 2);
  EXPECT_FALSE(Can("tap Play"));
  Do("tap NewWorldPopup/Panel/Continue\nwait 1");
  EXPECT_TRUE(Shows("PLAY"));

  // World 11 is past the last one: no popup covers the menu, yet unlock still checks that the flag
  // was cleared.
  unlock(11);
  EXPECT_TRUE(Shows("PLAY"));
}

TEST_F(MenuTest, TheRatingPromptDoesNotNag) {
  StartInMenu();
  // Returns whether the prompt appeared and, by tapping Close, also puts it away, so the next call
  // starts from a clear menu.
  const auto prompts = [this](std::string_view placement) {
    Menu().TryShowAppRatings(placement);
    Do("wait 1");
    return Can("tap RatingPopup/Panel/Close");
  };
  EXPECT_TRUE(prompts("Onboarding"));
  EXPECT_FALSE(prompts("Onboarding"));
  EXPECT_TRUE(prompts("ChapterCompleted"));

  Menu().TryShowAppRatings("ChapterCompleted");
  Do("wait 1\ntap Rate\nwait 1");
  EXPECT_EQ(Calls("LaunchReviewFlow"), 1);
  // Once the player has rated, even a placement that prompted again before stays silent.
  EXPECT_FALSE(prompts("ChapterCompleted"));
}

TEST_F(MenuTest, RatingFallsBackOnTheStorePageOnlyWhenTheServiceFails) {
  StartInMenu();
  // The counts are running totals, since the journal keeps growing through the steps. A failed
  // request gets no launch (3 requests, 2 launches), and either failure opens the store page once.
  const struct {
    ReviewBehaviour behaviour;
    int requests, launches, storePages;
  } steps[] = {{ReviewBehaviour::kWork, 1, 1, 0},
               {ReviewBehaviour::kWork, 2, 2, 0},
               {ReviewBehaviour::kFailRequest, 3, 2, 1},
               {ReviewBehaviour::kFailLaunch, 4, 3, 2}};
  for (const auto& step : steps) {
    Session().App().Platform().Profile().review = step.behaviour;
    AppRating::Instance->RateAndReview();
    Do("wait 0.5");
    EXPECT_EQ(Calls("RequestReviewFlow"), step.requests);
    EXPECT_EQ(Calls("LaunchReviewFlow"), step.launches);
    EXPECT_EQ(Calls("OpenUrl"), step.storePages);
  }
}

TEST_F(MenuTest, SettingsSurviveARestart) {
  SetRemoteVariables(R"({"SFX_ENABLED": true, "HAPTIC_MOVE_BOX": true})");
  WriteSave([](SaveContainer& save) { save.settings.tokenDensity = 30; });
  // The first session changes the settings and ends; Start then opens a second one that has only
  // the stored values to go by.
  Launch("wait 8\ntap Settings\nwait 1\ntap Content/Sound\ntap Haptics\ntap Density\ntap Density\ntap Density\npause");
  Start();
  EXPECT_FALSE(PlayerSettings().isSoundsOn);
  EXPECT_FALSE(PlayerSettings().isVibrationsOn);
  Do("tap Settings\nwait 1");
  EXPECT_TRUE(Shows("75%"));
}

TEST_F(MenuTest, SettingsOfferOnlyWhatApplies) {
  SetRemoteVariables(R"({"SFX_ENABLED": false})");
  StartInMenu();
  Do("tap Settings\nwait 1");
  EXPECT_TRUE(Shows("0.14 (1) - - - "));
  for (const char* text : {"Sound", "Vibration", "Data privacy"}) EXPECT_FALSE(Shows(text)) << text;

  // The preference changes while the popup is open, so the popup is closed and opened again before
  // the check.
  platform::GetPreferences().SetInt("Use_GDPR", 1);
  Do("tap SettingsPopup/Panel/Close\ntap Settings\nwait 1");
  EXPECT_TRUE(Shows("Data privacy"));
}

TEST_F(MenuTest, AFirstLaunchInAProtectedRegionIsRemembered) {
  options.app.device.region = "DE";
  options.app.device.consent = platform::desktop::ConsentBehaviour::kAccept;
  Start();
  EXPECT_EQ(platform::GetPreferences().GetInt("Use_GDPR"), 1);
}

class ReminderTest : public MenuTest {
 protected:
  void StartWithReminders(bool isOn) {
    // Doubled braces print as single ones, and the bool prints as true or false, which is valid
    // JSON.
    SetRemoteVariables(fmt::format(R"({{"ENABLE_LOCAL_NOTIFICATIONS": {}}})", isOn));
    StartInMenu();
    LocalNotificationsManager::AskForPermission();
    Do("wait 0.1");
  }
  static const std::vector<platform::Notification>& Scheduled() {
    return dynamic_cast<platform::desktop::DesktopNotifications&>(platform::GetNotifications()).Scheduled();
  }
  /// Pauses, and returns in how many hours each notification fires.
  std::vector<long> HoursAfterPause(double daysSinceFirstLaunch) {
    // Lets the helper be called repeatedly: an earlier call left the game paused, and only a new
    // pause schedules again.
    Do("resume");
    Progress().firstLaunchDate =
        engine::Calendar::AtWall(engine::Calendar::LocalNow().Wall().AddDays(-daysSinceFirstLaunch));
    Do("pause");
    std::vector<long> hours;
    for (const auto& notification : Scheduled()) {
      // Rounded to whole hours, because a little time passes between the scheduling and this
      // reading.
      hours.push_back(std::lround((notification.fireTime - engine::Calendar::LocalNow().Wall()).TotalHours()));
    }
    return hours;
  }
};

TEST_F(ReminderTest, APauseSchedulesWhatIsStillAheadAndAResumeCancelsIt) {
  StartWithReminders(true);
  // Reminders are due 1, 3 and 7 days after the first launch. On day 5 only the last is ahead, at
  // 168 - 120 = 48 hours; on day 8 none is, and a single one at 18 hours takes their place.
  EXPECT_THAT(HoursAfterPause(0), ElementsAre(24, 72, 168));
  EXPECT_THAT(HoursAfterPause(5), ElementsAre(48));
  EXPECT_THAT(HoursAfterPause(8), ElementsAre(18));

  Progress().expeditionDatas[1] = {true, engine::Calendar::LocalNow()};
  // The expedition reminder replaces that single one rather than joining it, so the count stays at
  // 1.
  ASSERT_EQ(HoursAfterPause(8).size(), 1u);
  EXPECT_EQ(Scheduled()[0].title, "Your expedition reward is ready.");
  Do("resume");
  EXPECT_THAT(Scheduled(), IsEmpty());
}

TEST_F(ReminderTest, NothingIsScheduledWithoutThePermission) {
  // The denial must be set before StartWithReminders, which launches the session and asks for the
  // permission.
  options.app.device.notifications = platform::desktop::PermissionBehaviour::kDeny;
  StartWithReminders(true);
  EXPECT_THAT(HoursAfterPause(0), IsEmpty());
}

TEST_F(ReminderTest, NothingIsScheduledWithoutTheRemoteSwitch) {
  StartWithReminders(false);
  EXPECT_THAT(HoursAfterPause(0), IsEmpty());
}

}  // namespace
}  // namespace game
