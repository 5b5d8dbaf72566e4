/*
 * Lays out small JSON scenes for the shell and inventory components and checks where things end up
 * on a screen of 1080 by 2100 units. The fixture registers the component types first. A test then
 * builds its objects with Show or Spawn, drives them through clicks, selection or direct calls,
 * and reads back rectangles, directions or active flags. What a component does over time shows
 * only after RunFrames, so the frame counts are part of what is tested.
 */
#include "engine/render/camera.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/pointer/pointer.h"
#include "game/game_references.h"
#include "game/meta/inventory/module.h"
#include "game/meta/inventory/turret_tab_button.h"
#include "game/shell/settings/module.h"
#include "game/shell/settings/settings_manager.h"
#include "game/shell/widgets/canvas_positioning_extensions.h"
#include "game/shell/widgets/module.h"
#include "game/shell/widgets/unselectable_button.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/engine/matchers.h"

namespace game {
namespace {

using engine::Object;
using engine::Vec3;
using engine::ui::Rectangle;
using tests::IsNear;
using tests::IsRect;

class WidgetsTest : public tests::UiTest {
 protected:
  WidgetsTest() {
    RegisterInventoryTypes();
    RegisterSettingsTypes();
    RegisterWidgetTypes();
  }
};

// Four columns of 100 with three gaps of 20 are 460 wide, and (1080 - 460) / 2 = 310 is the left
// edge. The grid is centred as if all four columns were filled, so two children do not move to the
// middle. B follows one cell and one gap later, at 430.
TEST_F(WidgetsTest, AShortRowStartsInTheFirstColumnOfACentredGrid) {
  Object& canvas =
      Show(R"({"CustomGridLayoutGroup": {"columns": 4, "cellSize": 100, "spacing": 20, "align": "top-left"},
                            "children": [{"name": "A", "Rect": {}}, {"name": "B", "Rect": {}}]})");
  EXPECT_THAT(Rectangle::Of(*canvas.FindDescendant("A"))->ScreenRect(), IsRect(310, 2000, 100, 100));
  EXPECT_THAT(Rectangle::Of(*canvas.FindDescendant("B"))->ScreenRect(), IsRect(430, 2000, 100, 100));
}

TEST_F(WidgetsTest, TheRatioFitterFollowsTheWidth) {
  Object& canvas =
      Show(R"({"name": "A", "Rect": {"size": [200, 10]}, "RectRatioFitter": {"RatioHeightOnWidth": 0.5}})");
  Rectangle& rect = *Rectangle::Of(*canvas.FindChild("A"));
  EXPECT_FLOAT_EQ(rect.Height(), 100);
  // The height is not recomputed by the setter; it follows in the next frame, 300 * 0.5 = 150.
  rect.SetWidth(300);
  RunFrames(1);
  EXPECT_FLOAT_EQ(rect.Height(), 150);
}

TEST_F(WidgetsTest, OnlyTheDeselectedButtonTells) {
  Object& canvas = Show(
      R"({"name": "A", "UnselectableButton": {"onDeselect": "AnimationGODIsabler.Disable"}, "AnimationGODIsabler": {}},
                           {"name": "B", "UnselectableButton": {"onDeselect": "AnimationGODIsabler.Disable"}, "AnimationGODIsabler": {}})");
  engine::ui::Pointer::Select(canvas.FindChild("A"));
  // Selecting B deselects A, which runs A's handler and switches A off. B has the same handler but
  // is still selected, so it must stay active.
  engine::ui::Pointer::Select(canvas.FindChild("B"));
  EXPECT_FALSE(canvas.FindChild("A")->IsActive());
  EXPECT_TRUE(canvas.FindChild("B")->IsActive());
}

TEST_F(WidgetsTest, PointsAreMeasuredFromTheCanvasCentreAndBillboardsOnlyTilt) {
  // From (0, 10, -10) a tilt of 45 degrees looks straight at the world's origin, which therefore
  // falls on the centre of the canvas. The billboard's forward is the reverse of the camera's (0,
  // -1, 1).
  Spawn(R"({"position": [0, 10, -10], "rotation": [45, 0, 0], "Camera": {"main": true}})");
  const Object& billboard = Spawn(R"({"SimpleBillboard": {}})");
  const auto& canvas = *Show("").Get<engine::ui::Canvas>();

  using namespace CanvasPositioningExtensions;
  EXPECT_THAT(ScreenToCanvasPosition(canvas, {1080, 0}), IsNear(Vec3(540, -1050, 0)));
  // Canvas points count from the centre: (0.75 - 0.5) * 1080 = 270 and (1 - 0.5) * 2100 = 1050.
  EXPECT_THAT(ViewportToCanvasPosition(canvas, {0.75f, 1}), IsNear(Vec3(270, 1050, 0)));
  EXPECT_LT(glm::length(WorldToCanvasPosition(canvas, {0, 0, 0})), 0.01f);
  EXPECT_THAT(billboard.Forward(), IsNear(glm::normalize(Vec3(0, 1, -1))));
}

TEST_F(WidgetsTest, ACanvasOfAnotherSizeGetsPointsInItsOwnUnits) {
  const Object& camera = Spawn(R"({"position": [0, 0, -10], "Camera": {"main": true}})");
  const auto& board =
      *Spawn(R"({"Canvas": {"space": "world"}, "Rect": {"size": [200, 100]}})").Get<engine::ui::Canvas>();
  const auto& screen = *Show("").Get<engine::ui::Canvas>();

  using namespace CanvasPositioningExtensions;
  // The board's own size scales the result, not the screen's: (1 - 0.5) * 200 = 100 and (0.25 -
  // 0.5) * 100 = -25.
  EXPECT_THAT(ViewportToCanvasPosition(board, {1, 0.25f}), IsNear(Vec3(100, -25, 0)));
  EXPECT_THAT(ScreenToCanvasPosition(board, {0, 2100}), IsNear(Vec3(-100, 50, 0)));
  // A point that the camera sees at the top right corner of the screen.
  const Vec3 corner = camera.Get<engine::Camera>()->ScreenToWorldPoint({1080, 2100, 20});
  EXPECT_THAT(WorldToCanvasPosition(board, corner), IsNear(Vec3(100, 50, 0)));
  EXPECT_THAT(WorldToCanvasPosition(screen, corner), IsNear(Vec3(540, 1050, 0)));
}

TEST_F(WidgetsTest, ALabelInTheWorldTurnsTheWayAllLabelsFace) {
  GameReferences& references = Object::Create("References").Add<GameReferences>();
  references.UIRotation = {40, 180, 0};
  // The label starts with a turn of its own, so the check passes only if the shared rotation
  // replaces it.
  const Object& label = Spawn(R"({"rotation": [0, 90, 0], "LookAtCamera": {}})");
  RunFrames(1);
  EXPECT_THAT(label.Forward(), IsNear(engine::FromEuler(references.UIRotation) * engine::kForward));
}

TEST_F(WidgetsTest, AnInterruptedSlideInDoesNotHideTheSoundToggle) {
  Object& canvas = Show(R"({"SettingsManager": {"soundToggle": "Sound"}, "Rect": {}, "children": [
                              {"name": "Sound", "active": false, "Rect": {"size": 100}, "Image": {}, "Toggle": {}}]})");
  SettingsManager& settings = *canvas.GetInChildren<SettingsManager>();
  const Object& toggle = *canvas.FindDescendant("Sound");
  // The first click opens the panel, the second starts to close it and is cut off after 10 frames
  // by the third, which opens it again. An end step left over from the broken-off slide would hide
  // the toggle during the last 30 frames.
  for (const int frames : {30, 10, 30}) {
    settings.OnSettingsClick();
    RunFrames(frames);
    EXPECT_TRUE(toggle.IsActive());
  }
  EXPECT_FLOAT_EQ(Rectangle::Of(toggle)->AnchoredPosition().y, -80);
  // Left to run its 30 frames, the same closing slide does hide the toggle.
  settings.OnSettingsClick();
  RunFrames(30);
  EXPECT_FALSE(toggle.IsActive());
}

TEST_F(WidgetsTest, AnInventoryTabOpensOnlyWhenItsUnlockAnimationEnds) {
  Object& object = *Show(R"({"name": "Tab", "style": "Inventory.Tab"})").FindChild("Tab");
  TurretTabButton& tab = *object.Get<TurretTabButton>();
  const auto& button = *object.Get<engine::ui::Button>();
  tab.Lock();
  // Releasing a locked tab must not make its button usable.
  tab.Unpressed();
  EXPECT_FALSE(button.IsInteractable());

  tab.Unlock(true);
  tab.UnlockAnimation();
  // The animation ends somewhere between frame 90 and frame 110; Unlock alone does not open the
  // button before that.
  RunFrames(90);
  EXPECT_FALSE(button.IsInteractable());
  RunFrames(20);
  EXPECT_TRUE(button.IsInteractable());
  EXPECT_FALSE(object.FindChild("Shut")->IsActive());
  EXPECT_THAT(object.FindChild("Open/Icon")->LocalScale(), IsNear(Vec3(1)));
}

}  // namespace
}  // namespace game
