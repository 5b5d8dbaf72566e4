/*
 * Drives buttons, toggles, sliders, text fields and scroll lists with simulated touches and keys,
 * and checks their values, events and places on screen. The fixture stops the scaled clock, so
 * whatever moves here must run on real time. Tests build controls from JSON with Show, find them
 * by name and then send presses, moves and releases. For a vertical list, a normalized position of
 * 1 is the top and 0 the bottom.
 */
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/scroll_list.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/controls/text_field.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/text/text.h"
#include "engine/ui/tweens.h"
#include "tests/engine/ui/ui_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using tests::IsRect;

class ControlsTest : public tests::UiTest {
 protected:
  ControlsTest() { Clock::SetTimeScale(0); }

  void CountClicks(std::string_view name) {
    Get<Button>(name).onClick.Subscribe(Process(), [this] { ++clicks; });
  }

  /// A window 500 high in the middle of the screen, on content 2500 high.
  ScrollList& ShowList(std::string_view settings = "{}") {
    // JSON braces are doubled because fmt::format reads single ones as placeholders; the lone {}
    // takes the settings. Content of 500 + 2000 in a window of 500 leaves 2000 to scroll.
    Show(fmt::format(
        R"({{"name": "List", "Rect": {{"size": 500}}, "ScrollList": {}, "children": [{{"Column": {{}}, "children": [
        {{"name": "First", "Rect": {{"size": 500}}, "Button": {{}}}}, {{"name": "Rest", "Rect": {{"size": [0, 2000]}}}}]}}]}})",
        settings));
    return Get<ScrollList>("List");
  }

  int clicks = 0;
};

TEST_F(ControlsTest, AButtonClicksOnlyWhileItAndItsGroupsAreInteractable) {
  Show(R"({"name": "Group", "CanvasGroup": {}, "children": [{"name": "Go", "Button": {}, "Slider": {}}]})");
  CountClicks("Go");
  Tap(kMiddle);
  EXPECT_EQ(clicks, 1);

  // Neither way may click: a tap while the group is off, and a press whose button is switched off
  // before the release.
  Get<CanvasGroup>("Group").SetInteractable(false);
  Tap(kMiddle);
  Get<CanvasGroup>("Group").SetInteractable(true);
  Press(kMiddle);
  Get<Button>("Go").SetInteractable(false);
  Release(kMiddle);
  EXPECT_EQ(clicks, 1);
}

TEST_F(ControlsTest, AToggleShowsAndReportsItsState) {
  Show(R"({"name": "Sound", "Toggle": {"isOn": true, "whenOff": "Cross", "onValueChanged": "Lamp:Object.SetActive"},
           "children": [{"name": "Cross"}, {"name": "Lamp"}]})");
  EXPECT_FALSE(Find("Cross").IsActive());
  Tap(kMiddle);
  EXPECT_TRUE(Find("Cross").IsActive());
  EXPECT_FALSE(Find("Lamp").IsActive());

  // The cross follows the new state, but the lamp stays off because the silent setter does not
  // raise onValueChanged.
  Get<Toggle>("Sound").SetOnSilently(true);
  EXPECT_FALSE(Find("Cross").IsActive());
  EXPECT_FALSE(Find("Lamp").IsActive());
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
  Show(R"({"name": "Speed", "Rect": {"anchor": "bottom-left", "size": [1000, 100]},
           "Slider": {"value": 5, "max": 10, "wholeNumbers": true, "interactable": true, "fill": "Fill", "handle": "Knob"},
           "children": [{"name": "Fill", "Image": {}}, {"name": "Knob", "Rect": {"size": 100}, "Image": {}}]})");
  EXPECT_THAT(OnScreen("Fill"), IsRect(0, 0, 500, 100));
  std::vector<float> values;
  Get<Slider>("Speed").onValueChanged.Subscribe(Process(), [&](float value) { values.push_back(value); });

  // On 1000 pixels for 0 to 10, x = 810 is 8.1 and rounds to 8; 2000 and -50 are held to 10 and 0.
  // The drag counts even far above the slider, and the release reports a value too.
  Press({810, 50});
  Move({2000, 900});
  Release({-50, 0});
  EXPECT_THAT(values, ElementsAre(8, 10, 0));
  EXPECT_THAT(OnScreen("Fill"), IsRect(0, 0, 0, 100));
  // The knob is centred on the value's point, so at 0 half of its 100 pixels hang over the left
  // edge.
  EXPECT_THAT(OnScreen("Knob"), IsRect(-50, 0, 100, 100));
}

TEST_F(ControlsTest, ATextFieldTakesKeysOnlyWhileItIsEdited) {
  Show(
      R"({"name": "Amount", "Rect": {"size": 300}, "Text": {}, "TextField": {"label": ".", "wholeNumber": true, "maxLength": 4}})");
  const auto type = [&](std::string_view text) {
    Input::TypeText(text);
    RunFrames();
  };
  std::vector<std::string> results;
  Get<TextField>("Amount").onEndEdit.Subscribe(Process(), [&](const std::string& text) { results.push_back(text); });

  type("9");
  Tap(kMiddle);
  // The x and the second minus are refused, and the length of 4 includes the sign, which leaves
  // "-123". Backspace makes it "-12".
  type("-1x-2345");
  Input::PressKey("backspace");
  RunFrames();
  // A tap outside the field ends the edit, so the 9 typed afterwards is ignored, like the one
  // before the first tap.
  Tap({10, 10});
  type("9");
  EXPECT_THAT(results, ElementsAre("-12"));
  EXPECT_EQ(Get<TextField>("Amount").IntValue(), -12);
  EXPECT_EQ(Get<Text>("Amount").GetText(), "-12");
}

TEST_F(ControlsTest, ADragFromAButtonScrollsAndGlidesInsteadOfClicking) {
  ScrollList& list = ShowList();
  CountClicks("First");
  Press(kMiddle);
  // Ten pixels are still a click and do not scroll.
  Release(kMiddle + Vec2(0, 10));
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(list.NormalizedPosition(), 1);

  Press(kMiddle);
  // Moving further turns the press into a drag: the button lets go and the release adds no click.
  for (float y : {30, 60, 90}) Move(kMiddle + Vec2(0, y));
  EXPECT_FALSE(Get<Button>("First").IsHeld());
  Release(kMiddle + Vec2(0, 120));
  EXPECT_EQ(clicks, 1);
  EXPECT_GT(list.Velocity(), 1000);

  float reported = 0;
  list.onValueChanged.Subscribe(Process(), [&](float position) { reported = position; });
  EXPECT_TRUE(RunUntil([&] { return list.Velocity() == 0; }));
  // The drag covers at most 120 of the 2000, which alone would leave the position at 0.94 or more.
  // Below 0.8 the list must have glided on, and the last report must match where it came to rest.
  EXPECT_THAT(reported, testing::AllOf(testing::Gt(0.5f), testing::Lt(0.8f), list.NormalizedPosition()));
}

TEST_F(ControlsTest, AListResistsBeyondItsEndAndSpringsBack) {
  ScrollList& list = ShowList();
  Press(kMiddle);
  Move(kMiddle - Vec2(0, 400));
  // First rests at y = 800, so this is how far the content gave way: clearly less than the 400 of
  // the pointer.
  EXPECT_THAT(800 - OnScreen("First").y, testing::AllOf(testing::Gt(50), testing::Lt(250)));
  Release(kMiddle - Vec2(0, 400));
  RunSeconds(1.5);
  EXPECT_EQ(list.NormalizedPosition(), 1);
  EXPECT_EQ(list.Velocity(), 0);
}

TEST_F(ControlsTest, AListThatIsNotElasticStopsAtItsEnd) {
  ScrollList& list = ShowList(R"({"elastic": false})");
  list.SetVelocity(50000);
  RunFrames(5);
  EXPECT_EQ(list.NormalizedPosition(), 0);
  EXPECT_EQ(list.Velocity(), 0);
}

TEST_F(ControlsTest, APositionSetAsAListIsShownCountsItsNewContent) {
  ScrollList& list = ShowList();
  Find("List").SetActive(false);
  Get("Rest").SetHeight(4000);
  Find("List").SetActive(true);
  // No frame runs between showing the list and this call, so the new height must be counted at
  // once. The content is now 4500 high; with the old range of 2000 instead of 4000, Rest would end
  // at -1200 instead of 800.
  list.SetNormalizedPosition(0);
  EXPECT_NEAR(OnScreen("Rest").y, 800, 0.01);

  // Unscaled is needed because the fixture stops the scaled clock.
  tween::Scroll(&list, 1, 0.5f).Unscaled();
  RunSeconds(0.6);
  EXPECT_NEAR(OnScreen("First").y, 800, 0.01);
}

TEST_F(ControlsTest, NestedListsEachTakeTheirOwnDirection) {
  Show(R"({"name": "Page", "ScrollList": {"inertia": 0}, "children": [{"Rect": {"size": [0, 4100]}, "children": [
            {"name": "Shelf", "ScrollList": {"axis": "horizontal", "inertia": 0}, "children": [{"Rect": {"size": [2080, 0]}}]}]}]})");
  // The larger part of each move picks the list, and the 30 pixels across are dropped. Shelf
  // scrolls 250 of 2080 - 1080 to 0.25; Page scrolls 500 of 4100 - 2100, from 1 down to 0.75.
  // Without inertia nothing glides on.
  for (Vec2 way : {Vec2(-250, 30), Vec2(30, 500)}) {
    Press(kMiddle);
    Release(kMiddle + way);
  }
  EXPECT_FLOAT_EQ(Get<ScrollList>("Shelf").NormalizedPosition(), 0.25f);
  EXPECT_FLOAT_EQ(Get<ScrollList>("Page").NormalizedPosition(), 0.75f);
}

}  // namespace
}  // namespace engine::ui
