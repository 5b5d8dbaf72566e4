/*
 * Builds small canvases from JSON and checks where their rectangles land, in screen pixels counted
 * from the bottom left corner. UiTest supplies the 1080 x 2100 screen, the first frame and the
 * lookups by name. Where no frame runs between a change and its check, the new place must be
 * readable at once.
 */
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/follower.h"
#include "engine/ui/tweens.h"
#include "tests/engine/ui/ui_test.h"
#include "tests/support/engine/matchers.h"

namespace engine::ui {
namespace {

using tests::IsNear;
using tests::IsRect;
using RectangleTest = tests::UiTest;

TEST_F(RectangleTest, DataPlacesItWhateverTheOrderOfItsFields) {
  // Margins go left, top, right, bottom, so [10, 20, 30, 40] leaves 1080 - 40 by 2100 - 60 with
  // its corner at (10, 40). A zero in a size fills that axis, and bottom-fill overrules the width
  // of 500.
  const std::pair<const char*, Rect> cases[] = {
      {R"({})", {0, 0, 1080, 2100}},
      {R"({"margin": [10, 20, 30, 40]})", {10, 40, 1040, 2040}},
      {R"({"size": [200, 100]})", {440, 1000, 200, 100}},
      {R"({"size": [0, 100]})", {0, 1000, 1080, 100}},
      {R"({"size": 100, "margin": 30, "anchor": "top-right"})", {950, 1970, 100, 100}},
      {R"({"anchor": "top-right", "margin": 30, "size": 100})", {950, 1970, 100, 100}},
      {R"({"size": [500, 260], "anchor": "bottom-fill", "margin": [20, 0]})", {20, 0, 1040, 260}},
      {R"({"anchor": "top", "position": [0, -400], "size": 100, "pivot": 0.5})", {490, 1650, 100, 100}},
      {R"({"anchor": [0.5, 0, 1, 0.5], "margin": 10})", {550, 10, 520, 1030}},
  };
  for (const auto& [rect, expected] : cases) {
    // The plain object in between must not break the chain.
    Object& canvas = Show(fmt::format(R"({{"children": [{{"name": "Box", "Rect": {}}}]}})", rect));
    EXPECT_THAT(Rectangle::Of(*canvas.FindDescendant("Box"))->ScreenRect(),
                IsRect(expected.x, expected.y, expected.width, expected.height))
        << rect;
  }
}

TEST_F(RectangleTest, ACanvasIsAtLeastItsMinimumSizeAndHiddenChildrenFollowIt) {
  Object& canvas = Show(R"({"name": "Safe", "SafeArea": {}},
                           {"name": "Hidden", "active": false, "Rect": {"anchor": "top-right", "size": 100}})");
  Screen::SetSize({540, 1170});
  Screen::SetSafeArea({0, 20, 540, 1100});
  RunFrames();
  // The width sets a scale of 540 / 1080 = 0.5, so the canvas is 1170 / 0.5 = 2340 units high.
  EXPECT_EQ(Rectangle::Of(canvas)->Size(), Vec2(1080, 2340));
  EXPECT_THAT(OnScreen("Safe"), IsRect(0, 20, 540, 1100));
  EXPECT_THAT(OnScreen("Hidden"), IsRect(490, 1120, 50, 50));
  // Canvas coordinates start at the centre: (540 - 270) * 2 = 540 and (0 - 585) * 2 = -1170.
  EXPECT_EQ(Canvas::ScreenToCanvas({540, 0}), Vec2(540, -1170));

  Screen::SetSize({1575, 2100});
  RunFrames();
  EXPECT_EQ(Rectangle::Of(canvas)->Size(), Vec2(1575, 2100));
}

TEST_F(RectangleTest, ObjectAndRectangleAgreeAtOnce) {
  Show(R"({"name": "Panel", "Rect": {"size": 400}, "children": [
            {"name": "Dot", "Rect": {"anchor": "top-left", "size": 20}}]})");
  // The panel spans 340 to 740 and 850 to 1250, so from its top left corner this is 350 - 340 = 10
  // and 1200 - 1250 = -50.
  Find("Dot").SetPosition({350, 1200, 0});
  EXPECT_EQ(Get("Dot").AnchoredPosition(), Vec2(10, -50));

  // Widening moves the panel's left edge to 240, and the dot keeps its 10 units from it.
  Get("Panel").SetSize({600, 400});
  EXPECT_THAT(Find("Dot").Position(), IsNear({250, 1200, 0}));
  Get("Dot").SetAnchoredPosition({0, 0});
  EXPECT_THAT(Find("Dot").Position(), IsNear({240, 1250, 0}));
}

TEST_F(RectangleTest, AnOffsetMovesOneEdge) {
  Show(
      R"({"Rect": {"size": 400}, "children": [{"name": "Fill", "Rect": {}}, {"name": "Fixed", "Rect": {"size": 100}}]})");
  // Offsets count from the anchors: the bottom edge goes to 850 + 160 = 1010 and the top to 1250 +
  // 220 = 1470.
  Get("Fill").SetOffsetMin({0, 160});
  Get("Fill").SetOffsetMax({0, 220});
  EXPECT_THAT(OnScreen("Fill"), IsRect(340, 1010, 400, 460));
  EXPECT_EQ(Get("Fill").OffsetMin(), Vec2(0, 160));

  // Both anchors of a fixed size lie at the panel's centre, so the right edge goes to 540 + 150 =
  // 690 while the left stays at 490.
  Get("Fixed").SetOffsetMax({150, 50});
  EXPECT_THAT(OnScreen("Fixed"), IsRect(490, 1000, 200, 100));
}

TEST_F(RectangleTest, ReparentingKeepsEitherThePlaceOrTheAnchoring) {
  Object& canvas = Show(R"({"name": "Card", "Rect": {"anchor": "bottom-left", "size": 300}, "children": [
                             {"name": "Face", "Rect": {"margin": 10}}]})");
  Find("Face").SetParent(&canvas);
  EXPECT_THAT(OnScreen("Face"), IsRect(10, 10, 280, 280));
  Find("Face").SetParent(&Find("Card"));
  EXPECT_EQ(Get("Face").Margin(), (Insets{10, 10, 10, 10}));

  // Keeping the local values applies the margin of 10 to the whole canvas, where the default above
  // kept the place on screen.
  Find("Face").SetParent(&canvas, Keep::kLocal);
  EXPECT_THAT(OnScreen("Face"), IsRect(10, 10, 1060, 2080));
}

TEST_F(RectangleTest, TweensOfTwoAxesRunTogetherAndDieWithTheObjectsOthers) {
  Show(R"({"name": "Icon", "Rect": {"anchor": "top", "size": 100}})");
  tween::AnchoredMoveX(&Get("Icon"), 100, 0.2f);
  tween::AnchoredMoveY(&Get("Icon"), -75, 0.1f);
  RunSeconds(0.3);
  EXPECT_EQ(Get("Icon").AnchoredPosition(), Vec2(100, -75));

  tween::Resize(&Get("Icon"), {500, 500}, 0.1f);
  // Killing by object must also end the tween made on its rectangle, or the icon would grow to
  // 500.
  tween::Kill(Find("Icon"));
  tween::Move(Find("Icon"), {540, 2000, 0}, 0.1f);
  RunSeconds(0.2);
  EXPECT_THAT(OnScreen("Icon"), IsRect(490, 1900, 100, 100));
}

TEST_F(RectangleTest, AFollowerIsWhereALayoutOrTheCameraPutsItsTargetInTheSameFrame) {
  Spawn(R"({"position": [0, 0, -10], "Camera": {"main": true}})");
  // The hand stands before the row, yet must see B as laid out: the right half's centre is 810,
  // and the offset lifts it to 1060.
  Show(R"({"name": "Hand", "Rect": {"size": 50}, "Follower": {"target": "B", "offset": [0, 10, 0]}},
          {"Row": {}, "children": [{"name": "A", "Rect": {}}, {"name": "B", "Rect": {}}]})");
  EXPECT_THAT(Find("Hand").Position(), IsNear({810, 1060, 0}));

  // The new target lies outside the canvas at the world's origin, which the camera shows in the
  // middle of the screen.
  Get<Follower>("Hand").SetTarget(&Object::Create("Tile"));
  RunFrames();
  EXPECT_THAT(Find("Hand").Position(), IsNear({540, 1060, 0}, 0.1f));
}

}  // namespace
}  // namespace engine::ui
