// The screens keep their controls clear of the banner, whatever height the device gives it.

#include <algorithm>

#include "tests/support/game/game_test.h"

namespace game {
namespace {

/// x, y, width and height, in 0..1 from the top left, as the driver reports them.
struct Box {
  float left, top, right, bottom;

  static Box Of(const engine::Json& rect) {
    const float x = rect[0], y = rect[1];
    return {x, y, x + rect[2].get<float>(), y + rect[3].get<float>()};
  }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  Box Within(const Box& other) const {
    return {std::max(left, other.left), std::max(top, other.top), std::min(right, other.right),
            std::min(bottom, other.bottom)};
  }
};

class BannerLayoutTest : public tests::GameTest, public testing::WithParamInterface<float> {
 protected:
  /// The paths of the controls that the banner covers on the screen now. What a scroll list masks out does not count.
  std::vector<std::string> CoveredControls() {
    const engine::Json controls = Do("screen")["controls"];
    const auto banner = std::ranges::find_if(controls, [](const engine::Json& control) {
      return control["path"].get<std::string>().starts_with("TestBanner/");
    });
    if (banner == controls.end()) return {"(no banner)"};
    const Box strip = Box::Of((*banner)["rect"]);
    EXPECT_NEAR(strip.bottom - strip.top, GetParam() * 0.5f / 1170, 0.002f)
        << "the profile's height, at 540 pixels wide";

    std::vector<std::string> covered;
    for (const engine::Json& control : controls) {
      const std::string path = control["path"];
      if (&control == &*banner) continue;
      Box seen = Box::Of(control["rect"]);
      for (const engine::Json& outer : controls) {
        if (path.starts_with(outer["path"].get<std::string>() + "/")) seen = seen.Within(Box::Of(outer["rect"]));
      }
      // The world's play area lies under everything, and is pressed wherever nothing else is.
      if (seen.right - seen.left > 1.5f) continue;
      if (!seen.IsEmpty() && !seen.Within(strip).IsEmpty()) covered.push_back(path);
    }
    return covered;
  }
};

TEST_P(BannerLayoutTest, NoControlOfTheMenuOrOfARunIsCovered) {
  options.app.device.bannerHeight = GetParam();
  StartInMenu();
  Do("wait 2");
  EXPECT_THAT(CoveredControls(), testing::IsEmpty()) << "the world screen";
  Do("tap TurretsTab\nwait 1");
  EXPECT_THAT(CoveredControls(), testing::IsEmpty()) << "the turrets";
  Do("tap ShopTab\nwait 1");
  EXPECT_THAT(CoveredControls(), testing::IsEmpty()) << "the shop";
  Do("tap WorldTab\nwait 1\ntap Play\nwait 3\ntap Buy\nwait 1");
  EXPECT_THAT(CoveredControls(), testing::IsEmpty()) << "a run, with a box in the tray";
}

INSTANTIATE_TEST_SUITE_P(Heights, BannerLayoutTest, testing::Values(120.0f, 170.0f, 250.0f),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param)); });

}  // namespace
}  // namespace game
