#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "game/meta/packages/wallet.h"
#include "game/shell/log_shipping/coralogix_service.h"
#include "sdk/core/windows/window_directory.h"
#include "tests/support/game/game_test.h"

namespace game {

namespace {

using testing::HasSubstr;
using testing::Not;

class DebugTest : public tests::GameTest {
 protected:
  void OpenPanel() {
    options.app.device.developmentBuild = true;
    StartInMenu();
    Do("tap Debug\nwait 1");
  }
};

TEST_F(DebugTest, PlayersGetNoTools) {
  StartInMenu();
  EXPECT_FALSE(engine::FindObject("DebugOverlay", engine::Inactive::kInclude));
  EXPECT_FALSE(CoralogixService::Instance());
}

TEST_F(DebugTest, CheatsAndTemplateWindowsWorkByTouch) {
  OpenPanel();
  Do("tap AddGems\nexpect save.progression.gems >= 500\nkey s\nexpect timeScale == 10\nkey s\nexpect timeScale == 1");
  Do("tap OpenOptions\nwait 1\nexpect timeScale == 0\ntap MusicSwitch\nkey escape\nwait 1\nexpect timeScale == 1");
  EXPECT_TRUE(log.Contains("Music false. Inject"));
  Do("tap OpenWin\nwait 1");
  EXPECT_TRUE(Shows("+100"));
  Do("tap WinScreen/Panel/Content/Continue\nwait 1");
  EXPECT_FALSE(Shows("+100"));
}

TEST_F(DebugTest, ASingleWindowGivesWayAndComesBack) {
  OpenPanel();
  using sdk::WindowDirectory;
  const auto single = sdk::WindowOpenModes::Single;
  sdk::Window* shop = WindowDirectory::OpenWindowById("ShopWindow", "Test", single, {}, true);
  ASSERT_TRUE(shop);
  EXPECT_FALSE(WindowDirectory::OpenWindowById("ShopWindow", "Test", single));
  Do("wait 1\ntap ShopWindow/Panel/Close\nwait 1");
  ASSERT_TRUE(WindowDirectory::OpenWindowById("ShopWindow", "Test", single, {}, true));
  Do("wait 1");

  sdk::GenericDataContainer parameters;
  parameters.RegisterKeyValue("Message", std::string("Hello"));
  ASSERT_TRUE(WindowDirectory::OpenWindowById("SimpleWindowWithMessage", "Test", single, parameters, true));
  Do("wait 1");
  EXPECT_FALSE(shop->IsOpened());
  Do("key escape\nwait 1");
  EXPECT_TRUE(shop->IsOpened());

  std::vector<bool> answers;
  WindowDirectory::OpenYesNoWindow("Sure?", "Really?", "Test", [&](bool yes) { answers.push_back(yes); });
  sdk::WindowManager::Instance()->CloseAllWindows(false);
  EXPECT_THAT(answers, testing::ElementsAre(false));
  EXPECT_FALSE(shop->IsOpened());
}

TEST_F(DebugTest, SkippingTheMultiplierPaysTheBaseReward) {
  OpenPanel();
  Do("tap PlaySemiGauge\nwait 1");
  EXPECT_TRUE(Shows("x5"));
  Do("tap SemiGauge/Panel/Content/SkipMultiplier\nwait 1");
  EXPECT_EQ(engine::Assets::Load<CurrencyData>("tables/debug#Coins")->Value(), 50);
  EXPECT_TRUE(log.Contains("Reward skipped"));
}

TEST_F(DebugTest, ErrorsAndMetricsReachTheLogServer) {
  AllowErrors();
  Serve();
  OpenPanel();
  engine::Log::Warning("too mild");
  engine::Log::Error("[CoralogixService]: its own line");
  CoralogixService::Metric("speed", 2);
  engine::Log::Error(std::string(300, 'x'));
  Do("wait 6");
  const std::string sent = Uploads("logs.jsonl");
  EXPECT_THAT(sent, HasSubstr("\"@speed\""));
  EXPECT_THAT(sent, HasSubstr(fmt::format("\"{:x<256}\"", "")));
  EXPECT_THAT(sent, Not(HasSubstr("too mild")));
  EXPECT_THAT(sent, Not(HasSubstr("its own line")));
}

}  // namespace

}  // namespace game
