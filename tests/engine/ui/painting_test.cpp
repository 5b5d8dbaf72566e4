/*
 * Checks what the user interface really paints by building the draw list and reading its flat
 * vertices, or by reading a graphic's mesh. PaintedBounds gives the area that the vertices cover,
 * and PaintedReds gives the order of painting, with the red channel serving as a number for each
 * image. The geometry follows changes only when the list is built, so a test must build again to
 * see one. What OnScreen reports is the layout's rectangle, which can differ from the painted
 * area.
 */
#include "engine/render/frame/draw_list_builder.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/mesh_modifier.h"
#include "engine/ui/text/text.h"
#include "tests/engine/ui/ui_test.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using tests::IsRect;

class PaintingTest : public tests::UiTest {
 protected:
  Rect PaintedBounds() {
    Bounds bounds;
    for (const FlatVertex& vertex : builder.Build().flatVertices) bounds.Include(vertex.position);
    // With nothing painted there is no smallest or largest point, so an empty Rect stands for it.
    return bounds.IsEmpty() ? Rect{} : RectBetween(bounds.min, bounds.max);
  }

  /// The red of each quad, in the order of painting.
  std::vector<int> PaintedReds() {
    std::vector<int> reds;
    const auto& vertices = builder.Build().flatVertices;
    // Takes the first of every four vertices, so this suits images made of plain quads.
    for (std::size_t i = 0; i < vertices.size(); i += 4) reds.push_back(vertices[i].color.r);
    return reds;
  }

  DrawListBuilder builder;
};

class RebuildCounter final : public MeshModifier {
 public:
  // Called when the mesh is built anew. It leaves the vertices alone and only counts.
  void ModifyMesh(std::vector<PaintVertex>&) override { ++count; }

  int count = 0;
};

TEST_F(PaintingTest, AnImageCoversWhatItsSettingsSay) {
  // The area is 400 by 200. The gem keeps its square shape and is centred at 200 by 200. A quarter
  // of the width is 100; a quarter of the height, reversed, is the top 50. A quarter of the circle
  // fills the upper right, and an amount of 0 paints nothing.
  const std::pair<const char*, Rect> cases[] = {
      {R"({})", {0, 0, 400, 200}},
      {R"({"sprite": "sprites/icons/gem"})", {100, 0, 200, 200}},
      {R"({"sprite": "sprites/ui/panel", "fill": "horizontal", "fillAmount": 0.25})", {0, 0, 100, 200}},
      {R"({"fill": "vertical", "fillAmount": 0.25, "fillReversed": true})", {0, 150, 400, 50}},
      {R"({"fill": "radial", "fillAmount": 0.25})", {200, 100, 200, 100}},
      {R"({"fill": "radial", "fillAmount": 0})", {}},
  };
  for (const auto& [image, expected] : cases) {
    Object& canvas =
        Show(fmt::format(R"({{"Rect": {{"anchor": "bottom-left", "size": [400, 200]}}, "Image": {}}})", image));
    EXPECT_THAT(PaintedBounds(), IsRect(expected.x, expected.y, expected.width, expected.height)) << image;
    // Hidden, or it would be painted into the bounds of the next case.
    canvas.SetActive(false);
  }
}

TEST_F(PaintingTest, AGradientKeepsItsMiddleColour) {
  Show(R"({"name": "Sky", "Image": {"gradient": ["#000000", "#FF0000", "#400000"]}})");
  const auto vertices = Get<Image>("Sky").GetMesh().vertices;
  // Two quads instead of one, so there are vertices at the middle height. With four corners alone,
  // the red there would be a blend of 0 and 64 and never reach 255.
  ASSERT_EQ(vertices.size(), 8u);
  for (const PaintVertex& vertex : vertices) {
    EXPECT_EQ(vertex.color.r, vertex.position.y > 0 ? 0 : vertex.position.y == 0 ? 255 : 64);
  }
}

TEST_F(PaintingTest, SiblingsCanvasOrdersAndGroupsDecideWhatIsInFront) {
  Spawn(R"({"Canvas": {"order": 1}, "Image": {"color": "#040000"}})");
  Show(R"({"name": "Lifted", "Canvas": {"order": 2}, "Image": {"color": "#050000"}},
          {"name": "Switch", "Canvas": {}, "Image": {"color": "#010000"}, "children": [{"Image": {"color": "#020000"}}]},
          {"CanvasGroup": {"alpha": 0}, "children": [{"Canvas": {"order": 9}, "Image": {}}]},
          {"CanvasGroup": {"alpha": 0.5}, "Image": {"color": "#060000"}})");
  // Order 0 comes first: 1 and 2 from Switch, then 6 at half alpha, which arrives as 3. The orders
  // 1 and 2 follow as 4 and 5. The image in the group with alpha 0 is missing despite its order of
  // 9.
  EXPECT_THAT(PaintedReds(), ElementsAre(1, 2, 3, 4, 5));

  Get<Canvas>("Switch").SetEnabled(false);
  // Without an order of its own, Lifted returns to its place among its siblings, which is the
  // first. Disabling Switch's canvas also hides the image below it.
  Get<Canvas>("Lifted").SetOrder(std::nullopt);
  EXPECT_THAT(PaintedReds(), ElementsAre(5, 3, 4));
}

TEST_F(PaintingTest, NestedMasksCutEvenWhatIsTurned) {
  Show(R"({"Rect": {"anchor": "bottom-left", "size": 300}, "Mask": {}, "children": [
            {"Rect": {"size": 300, "position": [100, 0]}, "Mask": {}, "children": [
              {"Rect": {"size": 2000}, "rotation": [0, 0, 30], "Image": {}}]}]})");
  // The masks cover 0 to 300 and 100 to 400 in width and share 100 to 300. The turned image is
  // larger than both, so only this overlap remains.
  EXPECT_THAT(PaintedBounds(), IsRect(100, 0, 200, 300));
}

TEST_F(PaintingTest, AButtonSinksAndGreysInThePictureOnly) {
  Show(R"({"name": "Go", "Rect": {"size": 200}, "Button": {}, "children": [{"Image": {"color": "#00FF00"}}]})");
  Press(kMiddle);
  // The picture shrinks to 95% and sinks by 6, while the rectangle used for layout keeps its size
  // and place.
  EXPECT_THAT(PaintedBounds(), IsRect(445, 949, 190, 190));
  EXPECT_THAT(OnScreen("Go"), IsRect(440, 950, 200, 200));
  Release(kMiddle);
  RunSeconds(0.2);
  EXPECT_THAT(PaintedBounds(), IsRect(440, 950, 200, 200));

  Get<Button>("Go").SetInteractable(false);
  EXPECT_EQ(builder.Build().flatVertices[0].edge.y, 1);
}

TEST_F(PaintingTest, GeometryIsBuiltOnlyToDrawAChange) {
  Show(R"({"name": "Label", "Rect": {"size": 300}, "Text": {"text": "12"}})");
  const int& rebuilds = Find("Label").Add<RebuildCounter>().count;
  RunFrames(3);
  // Frames alone build no geometry; that waits for the draw list.
  EXPECT_EQ(rebuilds, 0);

  builder.Build();
  Get<Text>("Label").SetText("12");
  // Setting the same text again or moving the label needs no new mesh, so the count stays at the 1
  // from the first build.
  Get("Label").SetAnchoredPosition({0.1f, 333.3f});
  builder.Build();
  EXPECT_EQ(rebuilds, 1);

  Get<Text>("Label").SetText("13");
  builder.Build();
  EXPECT_EQ(rebuilds, 2);
}

TEST_F(PaintingTest, AnAnimatorKeysRectanglesAndGraphics) {
  // Keys are either pairs of time and value or bare values spread over the length. After 0.2
  // seconds the state of 0.1 is over and its last values hold: alpha 0.2 of 255 is 51.
  Show(R"({"Rect": {"anchor": "bottom-left", "size": 100}, "Image": {}, "Animator": {"controller": {"states": {
            "Grow": {"length": 0.1, "tracks": {"Rect.size": [[0, [100, 100]], [0.1, [400, 200]]],
                                               "Rect.position.y": [0, 50], "Image.alpha": [1, 0.2]}}}}}})");
  builder.Build();
  RunSeconds(0.2);
  EXPECT_THAT(PaintedBounds(), IsRect(0, 50, 400, 200));
  EXPECT_EQ(builder.Build().flatVertices[0].color.a, 51);
}

TEST_F(PaintingTest, ADropShadowLiesBehindUntilItIsDisabled) {
  Show(
      R"({"name": "Card", "Rect": {"anchor": "bottom-left", "size": 100}, "Image": {}, "DropShadow": {"distance": 10}})");
  EXPECT_THAT(PaintedBounds(), IsRect(0, 0, 110, 110));
  // The shadow comes first in the mesh, so the image is painted over it.
  EXPECT_EQ(Get<Image>("Card").GetMesh().vertices.front().color, (Color32{0, 0, 0, 128}));
  Get<DropShadow>("Card").SetEnabled(false);
  EXPECT_THAT(PaintedBounds(), IsRect(0, 0, 100, 100));
}

TEST_F(PaintingTest, WorldCanvasesAreCulledAndPaintedFromFarToNear) {
  Spawn(R"({"Camera": {"main": true, "cullingMask": "Default"}})");
  for (const char* place :
       {R"("position": [0, 0, 10], "Image": {"color": "#020000"})",
        R"("position": [0, 0, 20], "Image": {"color": "#010000"})", R"("position": [90, 0, 10], "Image": {})",
        R"("position": [0, 0, 10], "layer": "Islands", "Image": {})"}) {
    Spawn(fmt::format(R"({{{}, "scale": 0.01, "Canvas": {{"space": "world"}}, "Rect": {{"size": 100}}}})", place));
  }
  // The canvas at 20 is painted before the nearer one, though it was spawned later. The one at x =
  // 90 is out of view, and the camera's mask leaves out "Islands".
  EXPECT_THAT(PaintedReds(), ElementsAre(1, 2));
}

}  // namespace
}  // namespace engine::ui
