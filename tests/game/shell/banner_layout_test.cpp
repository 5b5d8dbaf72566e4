// The screens keep their controls whole and clear of the banner and of each other, and the tutorial's guides clear of
// what they ask for, at every shape of screen and whatever height the device gives the banner.

#include <algorithm>
#include <optional>
#include <set>

#include "engine/core/bounds.h"
#include "engine/render/camera.h"
#include "engine/render/drawables/model_renderer.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/inspection.h"
#include "engine/ui/rectangle.h"
#include "game/game_references.h"
#include "game/meta/onboarding/new_onboarding_manager.h"
#include "game/meta/onboarding/onboarding_hand.h"
#include "game/meta/shop/offers/world_pack_popup.h"
#include "game/run/combat/waves/enemy_generator.h"
#include "game/run/worlds/island.h"
#include "game/shell/menu/chapter_button.h"
#include "game/shell/menu/menu_ui_manager.h"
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
  /// From screen pixels, counted from the bottom left.
  static Box OfPixels(const engine::Rect& rect) {
    const engine::Vec2 screen = engine::Screen::Size();
    return {rect.x / screen.x, 1 - rect.Max().y / screen.y, rect.Max().x / screen.x, 1 - rect.y / screen.y};
  }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  /// Whether this holds `other` but for the rounding of two rectangles that touch.
  bool Covers(const Box& other) const {
    constexpr float kRounding = 0.001f;
    return left <= other.left + kRounding && top <= other.top + kRounding && right >= other.right - kRounding &&
           bottom >= other.bottom - kRounding;
  }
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

/// The part of a text or control on the screen that no scroll list which holds it masks out.
Box Unmasked(const engine::Json& screen, const engine::Json& seen) {
  Box box = Box::Of(seen["rect"]);
  if (IsPlayArea(box)) return box;
  for (const engine::Json& outer : screen["controls"]) {
    if (Contains(outer["path"], seen["path"])) box = box.Within(Box::Of(outer["rect"]));
  }
  return box;
}

/// What `Faults` looks for: everything; what the banner covers or the screen's edge cuts, for a popup over controls
/// that its dimming keeps from the finger; or only what the banner covers, for screens that scroll off the edges.
enum class Look { kEverything, kBannerAndEdges, kBanner };

/// A large banner of a phone or a tablet, in canvas units.
constexpr float kLargeBanner = 250;

/// A save at a step of the tutorial; from the Nuke's step on, with the Nuke that the tutorial gave, equipped.
void AtStep(SaveContainer& save, int step) {
  save.progression.onboardingStep = step;
  // The end of the first run leaves at least the price of each first upgrade.
  if (step > NewOnboardingManager::WaitForPlayerDeath) {
    save.progression.tokenDamage = save.progression.tokenFireRate = save.progression.tokenHealth = 40;
  }
  if (step < NewOnboardingManager::AskToUseBooster) return;
  save.progression.runCount = 2;
  save.progression.worldAttemptsDictionary.dic = {{0, 2}};
  save.progression.boostersOwnedDic[BoosterType::NukeAll] = {BoosterType::NukeAll, 1};
  save.progression.boostersEquiped = {BoosterType::NukeAll, BoosterType::None};
}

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
      const Box seen = Unmasked(screen, control);
      if (!IsPlayArea(seen) && !seen.IsEmpty()) controls.emplace_back(control["path"], seen);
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

  /// What keeps the controls whose paths end so from being touched: one missing, cut by the screen's edge or by the
  /// list that holds it, or covered by the banner. What lies over it otherwise, the press itself finds.
  std::vector<std::string> UntouchableOf(const std::vector<const char*>& wanted) {
    const engine::Json screen = Do("screen");
    std::vector<std::string> found;
    for (const std::string control : wanted) {
      const auto shown = std::ranges::find_if(screen["controls"], [&](const engine::Json& seen) {
        const std::string path = seen["path"];
        return path == control || path.ends_with("/" + control);
      });
      if (shown == screen["controls"].end()) {
        found.push_back(control + " is not there to be touched");
        continue;
      }
      const std::string path = (*shown)["path"];
      const Box box = Box::Of((*shown)["rect"]);
      if (!box.IsOnScreen()) found.push_back(path + " is cut by the screen's edge");
      for (const engine::Json& outer : screen["controls"]) {
        const Box holder = Box::Of(outer["rect"]);
        if (Contains(outer["path"], path) && !IsPlayArea(holder) && !box.Within(holder).Covers(box)) {
          found.push_back(path + " is cut by " + outer["path"].get<std::string>());
        }
      }
      for (const auto& list : {screen["controls"], screen["texts"]}) {
        for (const engine::Json& other : list) {
          if (other["path"].get<std::string>().starts_with("TestBanner/") && box.Overlaps(Box::Of(other["rect"]))) {
            found.push_back(path + " is covered by " + other["path"].get<std::string>());
          }
        }
      }
    }
    return found;
  }

  /// What is readable or can be touched under the icons of the menu's tabs, the open one's raised above the bar.
  std::vector<std::string> UnderTabIcons() {
    std::vector<std::pair<std::string, Box>> icons;
    for (const char* tab : {"TurretsTab", "WorldTab", "ShopTab"}) {
      // The icon, and the notification dot that stands out of its corner.
      engine::Object& icon = *engine::FindObject(tab)->FindDescendant("Icon");
      for (engine::Object* part : {&icon, icon.FindDescendant("Notif")}) {
        if (const auto bounds = engine::ui::ScreenBounds(*part)) icons.emplace_back(tab, Box::OfPixels(*bounds));
      }
    }
    const engine::Json screen = Do("screen");
    std::vector<std::string> found;
    for (const auto& list : {screen["texts"], screen["controls"]}) {
      for (const engine::Json& seen : list) {
        const std::string path = seen["path"];
        const Box box = Unmasked(screen, seen);
        if (path.find("/MenuTabs/") != std::string::npos || IsPlayArea(box) || box.IsEmpty()) continue;
        for (const auto& [tab, icon] : icons) {
          if (box.Overlaps(icon)) found.push_back(path + " lies under the icon of " + tab);
        }
      }
    }
    return found;
  }

  void StartAt(int step) {
    StartInMenu([step](SaveContainer& save) { AtStep(save, step); });
  }

  /// The tutorial's hands that reach beyond an edge of the screen.
  static std::vector<std::string> HandsOffTheScreen() {
    std::vector<std::string> found;
    for (const auto& scene : engine::Scenes::All()) {
      scene->Root().Search(engine::Inactive::kSkip, [&](engine::Object& object) {
        if (object.Tag() != "TutorialHand") return false;
        if (const auto area = engine::ui::ScreenBounds(object); area && !Box::OfPixels(*area).IsOnScreen()) {
          found.push_back(object.Parent()->Name() + "/" + object.Name() + " runs off the screen");
        }
        return false;
      });
    }
    return found;
  }

  /// The tutorial's hands that point at a control, as the screen shows them at their full size: a hand that taps
  /// shrinks about its fingertip. The board's hands, which show a drag, are left out.
  static std::vector<std::pair<std::string, Box>> PointingHands() {
    std::vector<std::pair<std::string, Box>> found;
    for (const auto& scene : engine::Scenes::All()) {
      scene->Root().Search(engine::Inactive::kSkip, [&](engine::Object& object) {
        if (object.Tag() != "TutorialHand" || object.GetInParents<OnboardingHand>()) return false;
        std::optional<engine::Rect> area = engine::ui::ScreenBounds(object);
        if (!area) return false;
        const engine::Vec2 tip = engine::ui::Rectangle::Of(object)->LocalToScreen({0, 0});
        if (const float tapping = object.LocalScale().x; tapping > 0 && tapping < 1) {
          area = engine::Rect{tip.x + (area->x - tip.x) / tapping, tip.y + (area->y - tip.y) / tapping,
                              area->width / tapping, area->height / tapping};
        }
        found.emplace_back(object.Parent()->Name() + "/" + object.Name(), Box::OfPixels(*area));
        return false;
      });
    }
    return found;
  }

  /// Where the guide whose instruction is `instruction` covers the control that it asks for, whose path ends so, or a
  /// hand covers the control's own texts.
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
    // Before the tap, which may end the step and hide the hand.
    for (const std::string& hand : HandsOffTheScreen()) faults.push_back(hand);
    // Up to a large banner: above that, a screen may shrink its controls below the size of a hand.
    const std::string controlPath = (*control)["path"];
    for (const auto& [hand, area] : GetParam().banner <= kLargeBanner ? PointingHands() : decltype(PointingHands()){}) {
      for (const engine::Json& text : screen["texts"]) {
        if (Contains(controlPath, text["path"]) && area.Overlaps(Box::Of(text["rect"]))) {
          faults.push_back(hand + " covers " + text["path"].get<std::string>());
        }
      }
    }
    if (!Can("tap " + (*control)["path"].get<std::string>())) faults.push_back(target + " cannot be tapped");
    return faults;
  }
};

/// A screen of the menu, how it is reached from the world screen, and controls of it that must be touched.
struct MenuScreen {
  const char* name;
  const char* reach;
  std::vector<const char*> controls;
  /// A popup lies over the tabs; a screen lies in the area that they leave.
  bool popup = true;
};

const MenuScreen kMenuScreens[] = {
    {"the world screen",
     "wait 1",
     {"Play", "PreviousWorld", "NextWorld", "World2/Drops", "Settings", "DailyRewardButton", "ExpeditionsButton",
      "MissionsButton", "VipButton", "TurretsTab", "WorldTab", "ShopTab"},
     false},
    {"the turrets", "tap TurretsTab\nwait 1", {"OpenTurretList", "OpenBoosters", "Classic_Common/Anchor/Card"}, false},
    {"a chosen turret",
     "tap TurretsTab\nwait 1\ntap Classic_Common/Anchor/Card\nwait 1",
     {"SelectedTurret/Anchor/Actions/Info"},
     false},
    {"the upgrades",
     "tap TurretsTab\nwait 1\ntap Classic_Common/Anchor/Card\nwait 1\ntap Info\nwait 1",
     {"UpgradePopup/Panel/Close"}},
    {"the boosters", "tap TurretsTab\nwait 1\ntap OpenBoosters\nwait 1", {"EquipSlot1", "EquipSlot2"}, false},
    {"the shop", "tap ShopTab\nwait 1", {"TurretsTab"}, false},
    {"the settings", "tap Settings\nwait 1", {"SettingsPopup/Panel/Close", "Density", "PrivacyPolicy"}},
    {"a world's drops", "tap World2/Drops\nwait 1", {"Drops2/Panel/Close"}},
    {"the daily rewards", "tap DailyRewardButton\nwait 1", {"DailyRewards/Panel/Close"}},
    {"the expeditions",
     "tap ExpeditionsButton\nwait 1",
     {"ExpeditionsPopup/Panel/Close", "ShortExpedition/Actions/Launch"}},
    {"the missions", "tap MissionsButton\nwait 1", {"MissionsPopup/Panel/Close"}},
    {"the VIP offer", "tap VipButton\nwait 1", {"VipPopup/Panel/Close", "VipWeekly"}},
    {"the remove-ads offer", "tap RemoveAdsButton\nwait 1", {"RemoveAdsPopup/Panel/Close", "BuyNoAds"}},
};

// What the carousel and the lists hold runs off the screen and under the tabs by design, so a screen is checked for
// what the banner covers, and for the controls that it exists for: whole, clear of everything else, and pressed.
TEST_P(BannerLayoutTest, EveryScreenOfTheMenuIsWholeAndCanBeTouched) {
  for (const MenuScreen& screen : kMenuScreens) {
    driver.reset();
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(file);
    StartInMenu([](SaveContainer& save) {
      save.progression.bestChapterWave = {2, 5};
      save.progression.currentChapterNumber = 2;
      save.progression.worldAttemptsDictionary.dic = {{0, 3}, {1, 3}};
      save.progression.runCount = 9;
    });
    Do("wait 2");
    Do(screen.reach);
    EXPECT_THAT(Faults(Look::kBanner), IsEmpty()) << screen.name;
    EXPECT_THAT(UntouchableOf(screen.controls), IsEmpty()) << screen.name;
    if (!screen.popup) {
      EXPECT_THAT(UnderTabIcons(), IsEmpty()) << screen.name;
    }
    EXPECT_TRUE(Can(std::string("tap ") + screen.controls.front())) << screen.controls.front() << " on " << screen.name;
  }
}

/// The islands in view, by the number of their world.
std::vector<int> IslandsShown() {
  std::vector<int> shown;
  for (const ChapterButton* button : engine::FindObject("WorldButtons")->GetAllInChildren<ChapterButton>()) {
    if (button->island3D->GetObject().IsActive()) shown.push_back(button->ChapterNumber);
  }
  return shown;
}

/// The worlds whose buttons have something in view, by the name of their button.
std::set<std::string> WorldButtonsShown(const engine::Json& screen) {
  std::set<std::string> shown;
  for (const auto& list : {screen["texts"], screen["controls"]}) {
    for (const engine::Json& seen : list) {
      const std::string path = seen["path"];
      const auto start = path.find("/WorldButtons/");
      if (start == std::string::npos) continue;
      const std::string button = path.substr(start + std::string_view("/WorldButtons/").size());
      shown.insert(button.substr(0, button.find('/')));
    }
  }
  return shown;
}

// However wide the screen, the carousel at rest shows the world in focus alone; a neighbour comes into view as the
// list moves towards it.
TEST_P(BannerLayoutTest, TheCarouselShowsItsNeighboursOnlyWhileItMoves) {
  using testing::ElementsAre;
  StartInMenu([](SaveContainer& save) {
    save.progression.bestChapterWave = {2, 5};
    save.progression.currentChapterNumber = 2;
    save.progression.worldAttemptsDictionary.dic = {{0, 3}, {1, 3}};
  });
  Do("wait 2");
  EXPECT_THAT(IslandsShown(), ElementsAre(2));
  EXPECT_THAT(WorldButtonsShown(Do("screen")), ElementsAre("World2"));

  Do("tap NextWorld\nframes 6");
  EXPECT_THAT(IslandsShown(), ElementsAre(2, 3));
  EXPECT_THAT(WorldButtonsShown(Do("screen")), ElementsAre("World2", "World3"));
  Do("wait 2");
  EXPECT_THAT(IslandsShown(), ElementsAre(3));
  EXPECT_THAT(WorldButtonsShown(Do("screen")), ElementsAre("World3"));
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

/// The screen pixels that the models of the world pack's 3D stage take, as the main camera shows them.
engine::Rect StageOnScreen() {
  const engine::Camera& camera = *engine::Camera::Main();
  engine::Vec2 low{1e9f}, high{-1e9f};
  for (const auto* model : engine::FindObject("PackStages")->GetAllInChildren<engine::ModelRenderer>()) {
    const engine::Bounds bounds = model->WorldBounds();
    if (bounds.IsEmpty() || !camera.CullingMask().Contains(model->GetObject().GetLayer())) continue;
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vec2 point(camera.WorldToScreenPoint(bounds.Corner(corner)));
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  return {low.x, low.y, high.x - low.x, high.y - low.y};
}

// The pack's island stands whole between its title and its panel, however tall the banner lifts the panel, up to a
// large banner: above that, a tablet's screen leaves no room between them.
TEST_P(BannerLayoutTest, TheWorldPackShowsItsStageBetweenItsTitleAndItsPanel) {
  if (std::string_view(GetParam().name) == "Tablet" && GetParam().banner > kLargeBanner) GTEST_SKIP();
  StartInMenu([](SaveContainer& save) {
    save.progression.bestChapterWave = {2, 5};
    save.progression.currentChapterNumber = 2;
    save.progression.worldAttemptsDictionary.dic = {{0, 3}, {1, 3}};
  });
  Do("wait 2");
  engine::Object* offer = engine::FindObject("WorldPackPopup", engine::Inactive::kInclude);
  ASSERT_NE(offer, nullptr);
  ASSERT_TRUE(offer->Get<WorldPackPopup>()->Open(2));
  Do("wait 3");
  const engine::Rect stage = StageOnScreen();
  const engine::Rect title = offer->FindDescendant("Ribbon")->Get<engine::ui::Rectangle>()->ScreenRect();
  const engine::Rect panel = offer->FindDescendant("Panel")->Get<engine::ui::Rectangle>()->ScreenRect();
  ASSERT_GT(stage.height, 0);
  // A pixel of rounding.
  EXPECT_LE(stage.Max().y, title.y + 1) << "the stage reaches behind the title";
  EXPECT_GE(stage.y, panel.Max().y - 1) << "the stage reaches behind the panel";
}

/// The screen pixels of the art that the screens mark for the guides and popups to leave in view, such as the island
/// in focus.
std::vector<std::pair<std::string, Box>> ArtInView();

// The popup that greets a new world takes the place of the controls under the island, and leaves nothing of the world
// screen half under its panel and ribbon: no text, no control, and not the island, up to a large banner: above that,
// the screen has no room for both.
TEST_P(BannerLayoutTest, TheNewWorldPopupLeavesTheWorldScreenWholeAboveIt) {
  if (GetParam().banner > kLargeBanner) GTEST_SKIP();
  StartInMenu([](SaveContainer& save) {
    save.progression.bestChapterWave = {2, 1};
    save.progression.currentChapterNumber = 2;
    save.progression.worldAttemptsDictionary.dic = {{0, 3}, {1, 3}};
  });
  Do("wait 2");
  References().enemyGenerator->UnlockNewChapter = true;
  References().MenuUIManager->Open();
  Do("wait 2");
  const engine::Json screen = Do("screen");
  ASSERT_TRUE(
      std::ranges::any_of(screen["texts"], [](const engine::Json& text) { return text["text"] == "New abilities!"; }));
  engine::Object& popup = *engine::FindObject("NewWorldPopup");
  std::vector<Box> panel;
  for (const char* part : {"Panel", "Ribbon"})
    panel.push_back(Box::OfPixels(*engine::ui::ScreenBounds(*popup.FindDescendant(part))));
  std::vector<std::string> covered;
  for (const auto& list : {screen["texts"], screen["controls"]}) {
    for (const engine::Json& seen : list) {
      const std::string path = seen["path"];
      const Box box = Unmasked(screen, seen);
      if (path.find("/StartScreen/") == std::string::npos || IsPlayArea(box) || box.IsEmpty()) continue;
      if (std::ranges::any_of(panel, [&](const Box& part) { return part.Overlaps(box); })) covered.push_back(path);
    }
  }
  for (const auto& marked : ArtInView()) {
    const Box& art = marked.second;
    if (std::ranges::any_of(panel, [&](const Box& part) { return part.Overlaps(art); }))
      covered.push_back(marked.first);
  }
  EXPECT_THAT(covered, IsEmpty());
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
    // Three hands, one at each price.
    {NewOnboardingManager::AskToBuyAnyUgrade, {{"wait 4", "Buy any upgrade", "DamageRow/Pay/Upgrade"}}},
    {NewOnboardingManager::EndOfSecondRunOfferBooster,
     {{"wait 4", "New booster!", "FirstBoosterPopup/SafeArea/Panel/Continue"},
      {"wait 1\ntap TurretsTab\nwait 1\ntap OpenBoosters\nwait 1.5", "Equip the Nuke", "NukeAll/Equip"},
      {"wait 1", "Equip the Nuke", "EquipSlot1"}}},
    // The booster's slot lies at the screen's left edge.
    {NewOnboardingManager::AskToUseBooster,
     {{"wait 1.5\ntap PlayRow/Play\nwait 8", "Use your Nuke booster 0/1", "BoosterButton1"}}},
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

/// The object at a path that the driver reports.
engine::Object& AtPath(const std::string& path) {
  const auto top = path.find('/');
  engine::Object* found = engine::FindObject(path.substr(0, top));
  if (found && top != std::string::npos) found = found->FindChild(path.substr(top + 1));
  if (!found) throw std::runtime_error(path + " is not there");
  return *found;
}

/// The screen pixels of the art that the screens mark for the guides to leave in view, such as the island in focus.
std::vector<std::pair<std::string, Box>> ArtInView() {
  std::vector<std::pair<std::string, Box>> art;
  for (const auto& scene : engine::Scenes::All()) {
    scene->Root().Search(engine::Inactive::kSkip, [&](engine::Object& object) {
      const auto bounds = object.Name() == "Art" ? engine::ui::ScreenBounds(object) : std::nullopt;
      if (bounds) art.emplace_back(object.Parent()->Name() + "/Art", Box::OfPixels(*bounds));
      return false;
    });
  }
  return art;
}

std::string PathOf(const engine::Object& object) {
  return object.Parent() ? PathOf(*object.Parent()) + "/" + object.Name() : object.Name();
}

/// Every control that the screen draws, whether a press reaches it or not, as the dimming of a step leaves it in view:
/// the part of it that no list which holds it masks out. A control that holds another leaves the room to what it holds.
std::vector<std::pair<std::string, Box>> DrawnControls() {
  const std::vector<engine::Object*> controls = engine::ui::Controls();
  std::set<const engine::Object*> holders;
  for (const engine::Object* control : controls) {
    for (const engine::Object* above = control->Parent(); above; above = above->Parent()) holders.insert(above);
  }
  std::vector<std::pair<std::string, Box>> drawn;
  for (engine::Object* control : controls) {
    const auto bounds = holders.contains(control) ? std::nullopt : engine::ui::ScreenBounds(*control);
    if (!bounds || !engine::ui::Rectangle::Of(*control)) continue;
    Box box = Box::OfPixels(*bounds);
    for (const engine::Object* above = control->Parent(); above; above = above->Parent()) {
      const auto* list = engine::ui::Rectangle::Of(*above);
      if (list && above->Get<engine::ui::ScrollList>()) box = box.Within(Box::OfPixels(list->ScreenRect()));
    }
    if (!box.IsEmpty()) drawn.emplace_back(PathOf(*control), box);
  }
  return drawn;
}

/// A guide of the menu, reached from a saved step, and the objects whose texts and controls it leaves in view: always,
/// and up to a large banner, above which the screen has no room beside them. It never covers the art.
struct MenuGuide {
  int step;
  const char* before;
  const char* instruction;
  std::vector<const char*> leftInView;
  std::vector<const char*> leftInViewWhereThereIsRoom;
  /// After the ads and offers that the end of a run may bring are dismissed.
  const char* then = "";
};

const MenuGuide kMenuGuides[] = {
    {NewOnboardingManager::AskToOpenUpgradeTab,
     "wait 3",
     "Upgrade your turret",
     {"/Balances/"},
     {"/MenuTabs/", "/StartScreen/"}},
    {NewOnboardingManager::AskToOpenExpeditionMenu,
     "wait 3",
     "Open the expeditions",
     {"/Balances/"},
     {"/MenuTabs/", "/StartScreen/"}},
    {NewOnboardingManager::AskToOpenExpeditionMenu,
     "wait 3\ntap ExpeditionsButton\nwait 2.5",
     "Launch an expedition",
     {},
     {"/Balances/"}},
    {NewOnboardingManager::AskToBuyAnyUgrade, "wait 4", "Buy any upgrade", {"/Balances/"}, {}},
    {NewOnboardingManager::AskToBuyAnyUgrade,
     "wait 4\nautoplay 60 until save.progression.onboardingStep >= 10\nwait 2",
     "Upgrade more, or close it",
     {"/Balances/"},
     {"/UpgradePopup/Panel/"}},
    // The world screen was hidden when the box made room on the turrets screen: it makes its own when it is shown.
    {NewOnboardingManager::AskToBuyAnyUgrade,
     "wait 4\nautoplay 60 until save.progression.onboardingStep >= 10\nwait 2\ntap UpgradePopup/Panel/Close\nwait "
     "1\ntap MenuTabs/WorldTab\nwait 2",
     "Start a new run",
     {"/Balances/"},
     {"/StartScreen/"}},
    {NewOnboardingManager::EndOfSecondRunOfferBooster,
     "wait 4\ntap FirstBoosterPopup/SafeArea/Panel/Continue\nwait 2",
     "Your Nuke waits here",
     {"/Balances/", "/StartScreen/"},
     {}},
    {NewOnboardingManager::EndOfSecondRunOfferBooster,
     "wait 4\ntap FirstBoosterPopup/SafeArea/Panel/Continue\nwait 1\ntap TurretsTab\nwait 1\ntap OpenBoosters\nwait "
     "1.5\n"
     "tap NukeAll/Equip\nwait 1\ntap EquipSlot1\nwait 2",
     "Back to the world",
     {"/Balances/", "/InventoryScreen/"},
     {}},
    // After the run with the Nuke, the shop that the invitation opens, scrolled on.
    {NewOnboardingManager::AskToUseBooster,
     "wait 1.5\ntap PlayRow/Play\nwait 8\ntap BoosterButton1\nautoplay 600 until save.progression.onboardingStep >= "
     "16\n"
     "wait 4\ntap Results/Payout/Claim\nwait 3",
     "Seen enough? Back to the world",
     {"/Balances/", "/ShopList/"},
     {},
     "tap Lifted/ShopTab\nwait 2\ndrag ShopList 0.5,0.3\nwait 2"},
};

// A guide on the menu keeps clear of the balances that the upgrade steps are about, of the art, and of what can be read
// or touched on the screen or popup that it lies on, where there is room beside what it asks for.
TEST_P(BannerLayoutTest, NoGuideOfTheMenuCoversTheBalancesOrTheScreenBelowIt) {
  for (const MenuGuide& guide : kMenuGuides) {
    driver.reset();
    for (const auto& file : std::filesystem::directory_iterator(data.Path())) std::filesystem::remove_all(file);
    StartInMenu([&](SaveContainer& save) {
      AtStep(save, guide.step);
      save.progression.tokenDamage = save.progression.tokenFireRate = save.progression.tokenHealth = 40;
    });
    Do(guide.before);
    if (*guide.then) {
      for (const char* dismiss : {"CloseAd", "StarterPackPopup/SafeArea/Panel/NoThanks"}) {
        for (int round = 0; round < 10 && !Can(std::string("tap ") + dismiss); ++round) Do("wait 1");
        if (Can(std::string("tap ") + dismiss)) Do(std::string("tap ") + dismiss + "\nwait 2");
      }
      Do(guide.then);
    }
    const engine::Json screen = Do("screen");
    const auto shown = std::ranges::find(screen["texts"], guide.instruction,
                                         [](const engine::Json& text) { return text["text"].get<std::string>(); });
    ASSERT_NE(shown, screen["texts"].end()) << guide.instruction;
    const std::string instruction = (*shown)["path"];
    const std::string box = instruction.substr(0, instruction.rfind('/'));
    const Box covering = Box::OfPixels(*engine::ui::ScreenBounds(AtPath(box)));
    // What the screen shows, and also the controls that the step's dimming keeps from the finger but not from view.
    std::vector<std::pair<std::string, Box>> parts;
    for (const engine::Json* list : {&screen["texts"], &screen["controls"]}) {
      for (const engine::Json& seen : *list) parts.emplace_back(seen["path"], Unmasked(screen, seen));
    }
    for (auto& drawn : DrawnControls()) parts.push_back(std::move(drawn));
    std::vector<std::string> covered;
    for (const auto& [path, area] : parts) {
      const auto names = [&](const char* part) { return path.find(part) != std::string::npos; };
      const bool named =
          std::ranges::any_of(guide.leftInView, names) ||
          (GetParam().banner <= kLargeBanner && std::ranges::any_of(guide.leftInViewWhereThereIsRoom, names));
      // Nor does the banner hide the box, and no title or close button is ever under it. The play area, under
      // everything, is the field's and not the screen's.
      const bool titleOrClose = names("/Ribbon/") || path.ends_with("/Close");
      if ((path.starts_with("TestBanner/") || (named && !IsPlayArea(area)) || titleOrClose) &&
          covering.Overlaps(area)) {
        covered.push_back(path);
      }
    }
    for (const auto& [path, art] : ArtInView()) {
      if (covering.Overlaps(art)) covered.push_back(path);
    }
    EXPECT_THAT(covered, IsEmpty()) << guide.instruction;
  }
}

constexpr float kSmallest = 1, kTallest = platform::desktop::DeviceProfile::kTallestBanner;

class TallestBannerTest : public tests::GameTest {
 protected:
  TallestBannerTest() { options.app.device.bannerHeight = kTallest; }
};

// Every step of the tutorial asks for something that a player can find and touch, on the board and in the menu.
TEST_F(TallestBannerTest, TheTutorialCanBePlayedThroughByTouch) {
  Start();
  Do("autoplay 900 until save.progression.onboardingStep == 19");
}

INSTANTIATE_TEST_SUITE_P(
    ShapesAndBanners, BannerLayoutTest,
    testing::Values(Shape{"Phone", {540, 1170}, kSmallest}, Shape{"Phone", {540, 1170}, kTallest},
                    Shape{"Tablet", {768, 1024}, kSmallest}, Shape{"Tablet", {768, 1024}, kLargeBanner},
                    Shape{"Phone", {540, 1170}, kLargeBanner}, Shape{"Tablet", {768, 1024}, kTallest},
                    Shape{"Tall", {504, 1176}, kSmallest}, Shape{"Tall", {504, 1176}, kTallest}),
    [](const auto& info) {
      return std::string(info.param.name) + "Banner" + std::to_string(static_cast<int>(info.param.banner));
    });

}  // namespace
}  // namespace game
