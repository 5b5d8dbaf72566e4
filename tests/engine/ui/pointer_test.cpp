/*
 * Checks which object a touch reaches and what that object hears, both in the user interface and
 * among colliders in the world. Witness notes its pointer callbacks in order, and AddBox puts one
 * on a parent so that a press on the child's collider has to climb up to it. Tests tap, press or
 * release on screen and then take the report. The last test compares the lists of visible texts
 * and touchable controls with what a press really hits.
 */
#include "engine/ui/pointer/pointer.h"

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/inspection.h"
#include "tests/engine/ui/ui_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;

/// Writes down what it hears.
class Witness final : public Component, public PointerHandler {
 public:
  // Empties the report as well, so each check sees just what came since the last one.
  std::string TakeReport() { return std::exchange(report, {}); }

 private:
  void OnPointerDown(const PointerEvent&) override { report += "down "; }
  void OnPointerUp(const PointerEvent& event) override { report += event.cancelled ? "cancel " : "up "; }
  void OnPointerClick(const PointerEvent&) override { report += "click "; }
  void OnDeselect() override { report += "deselect "; }

  std::string report;
};

class PointerTest : public tests::UiTest {
 protected:
  /// A box in the middle of the screen, whose collider is on a child.
  Witness& AddBox() {
    // The camera looks along z, so objects with a smaller z than the box stand in front of it.
    Spawn(R"({"position": [0, 0, -20], "Camera": {"main": true}})");
    return Spawn(R"({"name": "Box", "children": [{"name": "Unit", "BoxCollider": {"size": 2}}]})").Add<Witness>();
  }
};

TEST_F(PointerTest, APressReachesTheFrontmostThingThatTakesIt) {
  // Back is a button over the whole canvas, and each case puts something in front of it. A clear
  // image and a disabled button still take the press. The small button begins 30 from the middle,
  // within its reach of 35. Plain text and whatever is masked, scaled to nothing or told not to
  // block lets the press through.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"name": "Front", "Image": {"color": "#00000000"}})", "Front"},
      {R"({"name": "Front", "Button": {"interactable": false}, "children": [{"Image": {}}]})", "Front"},
      {R"({"name": "Front", "Rect": {"size": 20, "position": [40, 0]}, "Button": {"reach": 35}})", "Front"},
      {R"({"Text": {"text": "Label"}})", "Back"},
      {R"({"Image": {"blocksPointer": false}})", "Back"},
      {R"({"scale": 0, "Image": {}})", "Back"},
      {R"({"Canvas": {"input": false}, "children": [{"Image": {}}]})", "Back"},
      {R"({"Canvas": {"order": -1}, "Image": {}})", "Back"},
      {R"({"CanvasGroup": {"blocksPointer": false}, "children": [{"Image": {}}]})", "Back"},
      {R"({"Rect": {"anchor": "top", "size": 99}, "Mask": {}, "children": [{"Rect": {"size": 5000}, "Image": {}}]})",
       "Back"},
  };
  for (const auto& [front, expected] : cases) {
    Object& canvas = Show(fmt::format(R"({{"name": "Back", "Button": {{}}}}, {})", front));
    EXPECT_EQ(PressTarget(kMiddle), canvas.FindChild(expected)) << front;
    // Hides this round's canvas so that it cannot take the presses of the next one.
    canvas.SetActive(false);
  }
}

TEST_F(PointerTest, AWorldPressGoesUpFromTheNearestColliderUnlessUiIsInFront) {
  Witness& box = AddBox();
  Show(R"({"name": "Dim", "active": false, "Image": {}})");
  // Stands between camera and box, yet its image and its slider, left at its default settings, do
  // not keep the tap from the box.
  Spawn(R"({"position": [0, 0, -5], "Canvas": {"space": "world"}, "Rect": {"size": 9}, "Image": {}, "Slider": {}})");
  Clock::SetTimeScale(0);
  Tap(kMiddle);
  EXPECT_EQ(box.TakeReport(), "down up click ");
  EXPECT_FALSE(Pointer::IsOverUi());

  Find("Dim").SetActive(true);
  Tap(kMiddle);
  EXPECT_TRUE(Pointer::IsOverUi());
  Find("Dim").SetActive(false);
  Spawn(R"({"position": [0, 0, -3], "layer": "Blocker", "BoxCollider": {}})");
  Tap(kMiddle);
  // Covers two taps: the one that Dim took and the one that ended at the nearer collider, which
  // has nothing to hear it.
  EXPECT_EQ(box.TakeReport(), "");

  // With its layer left out, the blocker no longer counts and the ray goes on to the box.
  Pointer::SetWorldLayers(LayerMask::Of({"Default"}));
  Tap(kMiddle);
  EXPECT_EQ(box.TakeReport(), "down up click ");
}

TEST_F(PointerTest, TheReleaseAlwaysFindsThePressedObject) {
  Witness& box = AddBox();
  Show("");
  Press(kMiddle);
  // Released away from the box: it hears the up, but that makes no click.
  Release({10, 10});
  EXPECT_EQ(box.TakeReport(), "down up ");

  Press(kMiddle);
  Input::CancelPointer();
  RunFrames();
  EXPECT_EQ(box.TakeReport(), "down cancel ");

  Press(kMiddle);
  // An object hidden during the press still gets its up, again without a click.
  Find("Box").SetActive(false);
  Release(kMiddle);
  EXPECT_EQ(box.TakeReport(), "down up ");

  Find("Box").SetActive(true);
  Press(kMiddle);
  // The box reference must not be used after this, so the test asks the pointer instead, which has
  // to forget the destroyed object.
  Find("Box").Destroy();
  Move({0, 0});
  Release(kMiddle);
  EXPECT_EQ(Pointer::Pressed(), nullptr);
}

TEST_F(PointerTest, TheLastPressedUiObjectIsSelected) {
  Show(R"({"name": "Arrow", "Rect": {"size": 100}})");
  Witness& arrow = Find("Arrow").Add<Witness>();
  Tap(kMiddle);
  Tap(kMiddle);
  EXPECT_EQ(Pointer::Selected(), &Find("Arrow"));
  Tap({10, 10});
  EXPECT_EQ(Pointer::Selected(), nullptr);
  // The second tap on the selected object does not deselect it; that comes once, with the tap
  // elsewhere.
  EXPECT_EQ(arrow.TakeReport(), "down up click down up click deselect ");
}

TEST_F(PointerTest, AButtonInATiltedWorldCanvasIsPressedBeforeColliders) {
  Witness& box = AddBox();
  // At z = 5 the canvas lies behind the box. The delimiter is needed because SetActive(false) is
  // followed by a quote, and the "." stands for the object itself.
  Spawn(R"-({"name": "Turn", "position": [0, 0, 5], "rotation": [55, 0, 0], "scale": 0.01, "Canvas": {"space": "world"},
             "Rect": {"size": 100}, "PointerEvents": {"onClick": ".:Object.SetActive(false)"}})-");
  // Just above the upper edge of the tilted canvas, where the tap misses it and reaches the box.
  Tap({540, OnScreen("Turn").Max().y + 5});
  EXPECT_EQ(box.TakeReport(), "down up click ");
  // Here the canvas wins although the box is nearer, and the box hears nothing.
  Tap(kMiddle);
  EXPECT_FALSE(Find("Turn").IsActive());
  EXPECT_EQ(box.TakeReport(), "");
}

TEST_F(PointerTest, InspectionListsWhatAPlayerCanSeeAndReach) {
  AddBox();
  // The wide image comes later and hides the top 300 pixels: all of Covered, but only part of
  // Half, which reaches down 500. Faded has no alpha, and Away lies outside its mask.
  Show(R"({"name": "Covered", "Rect": {"anchor": "top", "size": 100}, "Button": {}},
          {"name": "Half", "Rect": {"anchor": "top", "size": 500}, "Button": {"interactable": false}, "children": [
            {"name": "Label", "Text": {"text": "<b>Buy</b> 50<sprite=0>"}}]},
          {"Rect": {"anchor": "top-fill", "size": [0, 300]}, "Image": {}},
          {"Text": {"text": "Faded", "alpha": 0}},
          {"Rect": {"size": 100}, "Mask": {}, "children": [{"Rect": {"position": [0, 300]}, "Text": {"text": "Away"}}]})");
  std::vector<std::string> seen;
  for (const VisibleText& text : VisibleTexts()) seen.push_back(text.text);
  for (const TouchableControl& control : TouchableControls()) {
    seen.push_back(fmt::format("{} '{}' {}", control.object->Name(), control.label, control.enabled));
    // The point offered must really hit the control, so for Half it has to lie in the part left
    // uncovered.
    EXPECT_EQ(PressTarget(control.point), control.object);
    EXPECT_TRUE(control.rect.Contains(control.point));
  }
  // Texts come first, then controls. Tags and sprites are stripped from "Buy 50", and a disabled
  // button is still listed, marked false.
  EXPECT_THAT(seen, ElementsAre("Buy 50", "Box '' true", "Half 'Buy 50' false"));
  EXPECT_TRUE(FindTouchPoint(Find("Label")));
  EXPECT_FALSE(FindTouchPoint(Find("Covered")));
}

}  // namespace
}  // namespace engine::ui
