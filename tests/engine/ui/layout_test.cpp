/*
 * Checks how rows, columns and grids place their children on a screen of 1080 by 2100, measured
 * from the bottom left. Tests show a layout built from JSON, compare the rectangles of its
 * children, then change something and run frames or call RebuildLayout before they compare again.
 * A layout follows changes to its children only while it is enabled, and it catches up on changes
 * made while it was hidden.
 */
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/layout_group.h"
#include "engine/ui/text/text.h"
#include "tests/engine/ui/ui_test.h"

namespace engine::ui {
namespace {

using tests::IsRect;
using LayoutTest = tests::UiTest;

TEST_F(LayoutTest, ARowGivesWishesFirstAndSharesTheRest) {
  Show(R"({"Rect": {"anchor": "bottom-left", "size": [1000, 200]}, "Row": {"padding": 10, "spacing": 20}, "children": [
            {"name": "Fixed", "Rect": {"size": [140, 100]}},
            {"name": "One", "Rect": {}},
            {"name": "Three", "LayoutElement": {"flexible": [3, 0]}},
            {"name": "Off", "active": false, "Rect": {"size": 500}},
            {"name": "Free", "LayoutElement": {"ignore": true}}]})");
  // Padding and two gaps leave 1000 - 20 - 40 = 940 in width. Fixed takes its 140, and One and
  // Three share the other 800 as 1 to 3, so 200 and 600. Fixed keeps its height of 100 and is
  // centred in the inner 180. Off takes neither room nor a gap, and Free keeps its own rectangle.
  EXPECT_THAT(OnScreen("Fixed"), IsRect(10, 50, 140, 100));
  EXPECT_THAT(OnScreen("One"), IsRect(170, 10, 200, 180));
  EXPECT_THAT(OnScreen("Three"), IsRect(390, 10, 600, 180));
  EXPECT_THAT(OnScreen("Free"), IsRect(0, 0, 1000, 200));

  Get<LayoutElement>("Three").SetFlexible({1, 0});
  Find("Fixed").SetActive(false);
  RunFrames();
  // With Fixed gone there is one gap: (980 - 20) / 2 = 480 for each, and Three starts at 10 + 480
  // + 20.
  EXPECT_THAT(OnScreen("Three"), IsRect(510, 10, 480, 180));
}

TEST_F(LayoutTest, WithoutRoomChildrenGiveWayDownToTheirMinimum) {
  Show(R"({"Rect": {"anchor": "bottom-left", "size": [300, 50]}, "Row": {}, "children": [
            {"name": "Icon", "Rect": {"size": 50}},
            {"name": "Soft", "LayoutElement": {"min": [100, 0], "preferred": [900, 0]}}]})");
  // The wishes add up to 950 in a width of 300. Icon keeps its 50 and Soft gives way from 900 to
  // 250, still above its minimum of 100.
  EXPECT_THAT(OnScreen("Icon"), IsRect(0, 0, 50, 50));
  EXPECT_THAT(OnScreen("Soft"), IsRect(50, 0, 250, 50));
}

TEST_F(LayoutTest, APanelWithoutAHeightFitsNestedAndWrappedContent) {
  Show(R"({"name": "Panel", "Rect": {"anchor": "top", "size": [400, 0]}, "Column": {"padding": 20}, "children": [
            {"name": "Body", "Text": {"text": "One", "size": 50}},
            {"Row": {}, "children": [{"name": "Ok", "Rect": {"size": 100}}]}]})");
  // Twice the padding, one line of text at 56 and the row, whose height comes from Ok.
  EXPECT_NEAR(Get("Panel").Height(), 40 + 56 + 100, 0.01);

  Get<Text>("Body").SetText("Something considerably longer");
  // Applies the new text at once, with no frame in between. It wraps into three lines at an
  // unchanged font size, and the panel grows downwards from its top anchor.
  Get("Panel").RebuildLayout();
  EXPECT_NEAR(Get("Panel").Height(), 40 + 3 * 56 + 100, 0.01);
  EXPECT_THAT(OnScreen("Ok"), IsRect(490, 2100 - 20 - 3 * 56 - 100, 100, 100));
  EXPECT_EQ(Get<Text>("Body").ShownFontSize(), 50);
}

TEST_F(LayoutTest, AChildCanBeLiftedOutOfADisabledLayoutAndPutBack) {
  Object& canvas =
      Show(R"({"name": "Tabs", "Rect": {"anchor": "bottom-fill", "size": [0, 200]}, "Row": {}, "children": [
                             {"name": "A", "Rect": {}}, {"name": "B", "Rect": {}}, {"name": "C", "Rect": {}}]})");
  // While the row was enabled, losing B would let A and C spread over the full 1080. Disabled, it
  // leaves each at its width of 360, and B keeps its place on screen under the new parent.
  Get<LayoutGroup>("Tabs").SetEnabled(false);
  Find("B").SetParent(&canvas);
  RunFrames();
  EXPECT_THAT(OnScreen("B"), IsRect(360, 0, 360, 200));
  EXPECT_THAT(OnScreen("C"), IsRect(720, 0, 360, 200));

  Find("B").SetParent(&Find("Tabs"));
  Find("B").SetAsFirstSibling();
  Get<LayoutGroup>("Tabs").SetEnabled(true);
  RunFrames();
  EXPECT_THAT(OnScreen("B"), IsRect(0, 0, 360, 200));
}

TEST_F(LayoutTest, ALayoutRunsOnlyAfterAChangeAndCatchesUpWhenShown) {
  Show(R"({"name": "List", "Column": {}, "children": [{"name": "A", "Rect": {}}, {"name": "B", "Rect": {}}]})");
  // Moves A behind the layout's back: this is no change the layout reacts to, so A must still be
  // there two frames later.
  Find("A").SetPosition({0, 0, 0});
  RunFrames(2);
  EXPECT_EQ(Find("A").Position(), Vec3(0));

  Find("List").SetActive(false);
  Find("B").SetActive(false);
  RunFrames();
  Find("List").SetActive(true);
  RunFrames();
  EXPECT_THAT(OnScreen("A"), IsRect(0, 0, 1080, 2100));
}

TEST_F(LayoutTest, AGridFillsItsCellsAsItsSettingsSay) {
  // Where the fifth cell's lower left corner must be. Cells are 100 wide, so three fit in 400 (320
  // with gaps, four need 430). In the first case the fifth is second in the second row: x = 110, y
  // = 400 - 210 = 190. Four forced columns are wider than the grid, and centring starts them at
  // (400 - 430) / 2 = -15.
  const std::pair<const char*, Vec2> lastOfFive[] = {
      {R"("align": "top-left")", {110, 190}},
      {R"("align": "top-left", "columns": 2)", {0, 80}},
      {R"("align": "top-left", "rows": 2, "startAxis": "vertical")", {220, 300}},
      {R"("align": "top-left", "startCorner": "bottom-right")", {110, 300}},
      {R"("align": "center", "columns": 4)", {-15, 95}},
  };
  for (const auto& [settings, corner] : lastOfFive) {
    Object& canvas =
        Show(fmt::format(R"({{"Rect": {{"anchor": "bottom-left", "size": 400}}, "Grid": {{"spacing": 10, {}}},
        "children": [{{"Rect": {{}}}}, {{"Rect": {{}}}}, {{"Rect": {{}}}}, {{"Rect": {{}}}}, {{"name": "Last", "Rect": {{}}}}]}})",
                         settings));
    // Searched for under this round's canvas, since the other rounds have a child called "Last"
    // too.
    EXPECT_THAT(Rectangle::Of(*canvas.FindDescendant("Last"))->ScreenRect(), IsRect(corner.x, corner.y, 100, 100))
        << settings;
  }
}

}  // namespace
}  // namespace engine::ui
