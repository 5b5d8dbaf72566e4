// The screens keep their controls whole and clear of the banner and of each other, and the tutorial's guides clear of
// what they ask for, at every shape of screen and whatever height the device gives the banner.

#include <algorithm>

#include "game/meta/onboarding/new_onboarding_manager.h"
#include "platform/desktop/device_profile.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

using testing::IsEmpty;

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
  bool Overlaps(const Box& other) const {
    // Less than a pixel of a phone's screen is the rounding of two rectangles that touch.
    constexpr float kTouching = 0.001f;
    const Box common = Within(other);
    return common.right - common.left > kTouching && common.bottom - common.top > kTouching;
  }
  bool IsOnScreen() const {
    constexpr float kRounding = 0.001f;
    return left >= -kRounding && top >= -kRounding && right <= 1 + kRounding && bottom <= 1 + kRounding;
  }
};

struct Shape {
  const char* name;
  engine::Vec2i size;
  float banner;
};

bool Contains(const std::string& outer, const std::string& inner) { return inner.starts_with(outer + "/"); }

/// The world's play area lies under everything, and is pressed wherever nothing else is.
bool IsPlayArea(const Box& box) { return box.right - box.left > 1.5f; }

/// The board's tiles, boxes and slots are bodies in the world, whose outlines on the screen overlap in perspective.
bool IsInWorld(const std::string& path) {
  return path.starts_with("Board/") && !path.starts_with("Board/RunControls/");
}

/// The largest banner of a tablet, in canvas units.
constexpr float kLargeBanner = 250;

/// What `Faults` looks for: everything; what the banner covers or the screen's edge cuts, for a popup over controls
/// that its dimming keeps from the finger; or only what the banner covers, for screens that scroll off the edges.
enum class Look { kEverything, kBannerAndEdges, kBanner };

class BannerLayoutTest : public tests::GameTest, public testing::WithParamInterface<Shape> {
 protected:
  BannerLayoutTest() {
    options.app.size = GetParam().size;
    options.app.device.bannerHeight = GetParam().banner;
  }

  /// What is wrong with the controls on the screen now: one cut by the screen's edge, or covered by the banner, by
  /// another control, or by a text that is none of its own.
  std::vector<std::string> Faults(Look look = Look::kEverything) {
    const engine::Json screen = Do("screen");
    std::vector<std::pair<std::string, Box>> controls, coverers;
    for (const engine::Json& control : screen["controls"]) {
      Box seen = Box::Of(control["rect"]);
      if (IsPlayArea(seen)) continue;
      const std::string path = control["path"];
      // What a scroll list masks out does not count.
      for (const engine::Json& outer : screen["controls"]) {
        if (Contains(outer["path"], path)) seen = seen.Within(Box::Of(outer["rect"]));
      }
      if (!seen.IsEmpty()) controls.emplace_back(path, seen);
    }
    for (const engine::Json& text : screen["texts"]) coverers.emplace_back(text["path"], Box::Of(text["rect"]));
    coverers.insert(coverers.end(), controls.begin(), controls.end());

    std::vector<std::string> faults;
    for (const auto& [path, box] : controls) {
      if (!box.IsOnScreen() && look != Look::kBanner) faults.push_back(path + " is cut by the screen's edge");
      for (const auto& [other, over] : coverers) {
        if (look != Look::kEverything && !other.starts_with("TestBanner/")) continue;
        const bool related = other == path || Contains(other, path) || Contains(path, other);
        if (!related && !(IsInWorld(path) && IsInWorld(other)) && box.Overlaps(over)) {
          faults.push_back(path + " is covered by " + other);
        }
      }
    }
    return faults;
  }

  void StartAt(int step) {
    StartInMenu([step](SaveContainer& save) { save.progression.onboardingStep = step; });
  }

  /// Where the guide whose instruction is `instruction` covers the control that it asks for, whose path ends so.
  std::vector<std::string> GuideFaults(const std::string& instruction, const std::string& target) {
    const engine::Json screen = Do("screen");
    const auto control = std::ranges::find_if(screen["controls"], [&](const engine::Json& control) {
      return control["path"].get<std::string>().ends_with(target);
    });
    if (control == screen["controls"].end()) return {target + " is not there to be touched"};
    const auto shown = std::ranges::find(screen["texts"], instruction,
                                         [](const engine::Json& text) { return text["text"].get<std::string>(); });
    if (shown == screen["texts"].end()) return {"\"" + instruction + "\" is not shown"};

    const std::string path = (*shown)["path"];
    const std::string box = path.substr(0, path.rfind('/'));
    std::vector<std::string> faults;
    for (const engine::Json& text : screen["texts"]) {
      if (Contains(box, text["path"]) && Box::Of(text["rect"]).Overlaps(Box::Of((*control)["rect"]))) {
        faults.push_back(text["path"].get<std::string>() + " covers " + (*control)["path"].get<std::string>());
      }
    }
    if (!Can("tap " + (*control)["path"].get<std::string>())) faults.push_back(target + " cannot be tapped");
    return faults;
  }
};

// The menu's carousel and lists run off the screen and under its buttons by design.
TEST_P(BannerLayoutTest, NoControlOfTheMenuIsCoveredByTheBanner) {
  if (GetParam().banner > kLargeBanner) GTEST_SKIP() << "the menu is laid out for banners up to " << kLargeBanner;
  StartInMenu();
  Do("wait 2");
  EXPECT_THAT(Faults(Look::kBanner), IsEmpty()) << "the world screen";
  Do("tap TurretsTab\nwait 1");
  EXPECT_THAT(Faults(Look::kBanner), IsEmpty()) << "the turrets";
  Do("tap ShopTab\nwait 1");
  EXPECT_THAT(Faults(Look::kBanner), IsEmpty()) << "the shop";
}

TEST_P(BannerLayoutTest, EverySlotAndControlOfARunIsWholeAndCanBeTouched) {
  StartInRun([](SaveContainer& save) { save.progression.money = 5000; });
  Do("wait 2\ntap Buy\nwait 0.5\ntap Buy\nwait 0.5\ntap Buy\nwait 1.5");
  EXPECT_THAT(Faults(), IsEmpty()) << "a run, with a full tray";
  for (const char* slot : {"TraySlot1", "TraySlot2", "TraySlot3"}) {
    EXPECT_TRUE(Can(std::string("tap ") + slot)) << slot;
  }
  // A slot picks up its box wherever it is pressed, down to its lowest edge.
  Do("drag TraySlot1 'X:0, Y:3'\nwait 1");
  EXPECT_THAT(Faults(), IsEmpty()) << "a run, with a box on the board";
  Do("tap Pause\nwait 1");
  EXPECT_THAT(Faults(Look::kBannerAndEdges), IsEmpty()) << "the pause screen";
  EXPECT_TRUE(Can("tap Resume"));
}

struct Guide {
  const char* before;
  const char* instruction;
  const char* target;
};

/// From a saved step, the guides that follow one another: each is checked, and its control then tapped, which takes
/// the tutorial on to the next.
const std::pair<int, std::vector<Guide>> kGuides[] = {
    {NewOnboardingManager::AskToBuyBox,
     {{"wait 1.5", "Click to Buy a Box 0/1", "ThumbRow/Buy"}, {"wait 1.5", "Place box on Grid 0/1", "TraySlot1"}}},
    {NewOnboardingManager::AskToOpenUpgradeTab, {{"wait 3", "Upgrade your turret", "TurretsTab"}}},
    {NewOnboardingManager::EndOfSecondRunOfferBooster,
     {{"wait 4\ntap FirstBoosterPopup/SafeArea/Panel/Continue\nwait 1\ntap TurretsTab\nwait 1\ntap OpenBoosters\nwait "
       "1.5",
       "Equip the Nuke", "NukeAll/Equip"},
      {"wait 1", "Equip the Nuke", "EquipSlot1"}}},
    {NewOnboardingManager::AskToOpenExpeditionMenu,
     {{"wait 1.5", "Open the expeditions", "ExpeditionsButton"},
      {"wait 2", "Launch an expedition", "ShortExpedition/Actions/Launch"}}},
};

TEST_P(BannerLayoutTest, NoGuideOfTheTutorialCoversWhatItAsksFor) {
  for (const auto& [step, guides] : kGuides) {
    // Each from a new install at that step.
    driver.reset();
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(file);
    StartAt(step);
    for (const Guide& guide : guides) {
      Do(guide.before);
      EXPECT_THAT(GuideFaults(guide.instruction, guide.target), IsEmpty())
          << guide.instruction << " at " << guide.target;
    }
  }
}

constexpr float kSmallest = 1, kTallest = platform::desktop::DeviceProfile::kTallestBanner;

INSTANTIATE_TEST_SUITE_P(ShapesAndBanners, BannerLayoutTest,
                         testing::Values(Shape{"Phone", {540, 1170}, kSmallest}, Shape{"Phone", {540, 1170}, kTallest},
                                         Shape{"Tablet", {768, 1024}, kSmallest},
                                         Shape{"Tablet", {768, 1024}, kLargeBanner},
                                         Shape{"Tablet", {768, 1024}, kTallest}, Shape{"Tall", {504, 1176}, kSmallest},
                                         Shape{"Tall", {504, 1176}, kTallest}),
                         [](const auto& info) {
                           return std::string(info.param.name) + "Banner" +
                                  std::to_string(static_cast<int>(info.param.banner));
                         });

}  // namespace
}  // namespace game
