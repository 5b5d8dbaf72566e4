/*
 * Checks what the draw list builder makes of a scene: which objects are drawn, in which order, and
 * in how few draw calls. Tests spawn cameras and boxes or subscribe a paint function, then call
 * Build and read the passes, batches, instances and vertices of the list. The paint function runs
 * again in later builds, so a test can change the variables it refers to and build anew.
 */
#include "engine/render/assets/font.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/drawables/model_renderer.h"
#include "engine/render/frame/draw_list_builder.h"
#include "engine/render/paint/painter.h"
#include "engine/render/render_scene.h"
#include "tests/engine/render/render_test.h"

namespace engine {
namespace {

class DrawListTest : public tests::RenderTest {
 protected:
  ModelRenderer& AddBox(Vec3 position) {
    Object& object = Spawn(R"({"ModelRenderer": {"model": "models/showcase#box", "material": {"color": "#FF0000"}}})");
    object.SetPosition(position);
    return *object.Get<ModelRenderer>();
  }
  void OnPaint(std::function<void(Painter&)> paint) {
    // The subscription holds its own copy of the function, but what that function captured by
    // reference must still exist whenever a list is built.
    World::System<RenderScene>().onPaintScreen.Subscribe(Process(), [paint](Painter* painter) { paint(*painter); });
  }

  DrawListBuilder builder;
};

TEST_F(DrawListTest, EqualMeshesShareABatchAndWhatIsUnseenIsLeftOut) {
  Spawn(R"({"position": [0, 20, -20], "rotation": [45, 0, 0], "Camera": {"cullingMask": "Default"}})");
  // The colors differ on purpose: a color belongs to the instance and must not split the batch.
  for (int i = 0; i < 10; ++i) AddBox({0, 0, i - 5}).SetColor({float(i) / 10, 1, 1, 1});
  // The boxes from here on are left out for four different reasons: outside the view, on a layer
  // outside the culling mask, inactive, and fully transparent.
  AddBox({500, 0, 0});
  AddBox({}).GetObject().SetLayer(Layer::Named("Enemy"));
  AddBox({}).GetObject().SetActive(false);
  AddBox({}).SetColor(Color::Clear());

  const DrawStats stats = builder.Build().Stats();
  EXPECT_EQ(stats.drawCalls, 2);
  // The ten visible boxes are counted once in each of the two draw calls, at 44 triangles a box:
  // 880 in all.
  EXPECT_EQ(stats.triangles, 2 * 10 * 44);
}

TEST_F(DrawListTest, SeeThroughModelsAreDrawnFromFarToNearWithTheirOwnProperties) {
  Spawn(R"({"Camera": {}})");
  // An alpha of 0.3 sends these boxes to the blended batches. They are added out of order, so the
  // order of creation cannot pass for sorting.
  for (float distance : {10, 30, 20}) AddBox({0, 0, distance}).Properties().Set("color", Color{0, 0, 1, 0.3f});
  AddBox({0, 0, 40});

  const DrawList& list = builder.Build();
  const MeshBatch &opaque = list.passes[0].opaqueBatches.Of(list.meshBatches)[0],
                  &blended = list.passes[0].blendedBatches.Of(list.meshBatches)[0];
  // The opaque box still has the red of its material, so properties set on the other boxes have
  // not leaked into what they share.
  EXPECT_EQ(list.instances[opaque.instances.first].materialColor, (Color32{255, 0, 0}));
  std::vector<float> depths;
  for (const MeshInstance& instance : blended.instances.Of(list.instances)) {
    // The fourth number of the third row is the z of the position. The camera stands at the origin
    // and looks along z, so it equals the distance.
    depths.push_back(instance.rows[2].w);
    EXPECT_EQ(instance.materialColor, (Color32{0, 0, 255}));
  }
  EXPECT_THAT(depths, testing::ElementsAre(30, 20, 10));
}

TEST_F(DrawListTest, CamerasGoByDepthAndAPreviewIsDrawnOnlyWhileItIsShown) {
  // The lowest depth is given to the camera that is expected last: the target decides before the
  // depth does.
  Spawn(R"({"Camera": {"target": "AboveUi", "depth": -5}})");
  Spawn(R"({"Camera": {"target": "Overlay", "depth": 1}})");
  Spawn(R"({"Camera": {}})");
  const Camera& preview = *Spawn(R"({"Camera": {"target": "Preview"}})").Get<Camera>();
  Rect clip{0, 0, 50, 50};
  OnPaint([&](Painter& painter) {
    painter.SetState({.clip = clip});
    painter.AddCameraPicture(preview, {0, 0, 200, 100});
  });
  const auto targets = [&] {
    std::vector<CameraTarget> all;
    for (const CameraPass& pass : builder.Build().passes) all.push_back(pass.target);
    return all;
  };
  using enum CameraTarget;
  EXPECT_THAT(targets(), testing::ElementsAre(kPreview, kScreen, kOverlay, kAboveUi));
  // The preview's view takes the size of the whole picture, not that of the 50 by 50 clip.
  EXPECT_EQ(builder.Build().passes[0].view.size, Vec2(200, 100));
  // The clip now spans x 300 to 350 while the picture ends at 200, so nothing of the preview shows
  // and its pass goes away.
  clip.x = 300;
  EXPECT_THAT(targets(), testing::ElementsAre(kScreen, kOverlay, kAboveUi));
}

TEST_F(DrawListTest, SpritesGlyphsAndClippedShapesAreOneDrawCall) {
  const Sprite* sprite = Assets::Load<Sprite>("sprites/icons/gem");
  OnPaint([&](Painter& painter) {
    painter.AddRect({0, 0, 100, 100}, sprite, Color::White());
    painter.SetState({.clip = Rect{25, 0, 500, 500}, .additive = true});
    painter.AddRect({0, 0, 100, 100}, sprite, Color::White());
    painter.AddRect({50, 0, 30, 30}, &Font::Get().GetGlyph('A'), Color::White());
  });
  const DrawList& list = builder.Build();
  EXPECT_EQ(list.Stats().drawCalls, 1);
  // Three rectangles of four vertices each; the indexing below relies on this count.
  ASSERT_EQ(list.flatVertices.size(), 12);

  // Vertices 0 and 2 are opposite corners of the unclipped rectangle and give the full range of
  // the sprite's u.
  const float left = list.flatVertices[0].uv.x, right = list.flatVertices[2].uv.x;
  for (const FlatVertex& vertex : std::span(list.flatVertices).subspan(4, 4)) {
    EXPECT_GE(vertex.position.x, 25);
    // Clipping has to cut the picture, not squeeze it: at x = 25 the u must be a quarter of the
    // way from left to right.
    EXPECT_NEAR(vertex.uv.x, Lerp(left, right, vertex.position.x / 100), 1e-6);
  }
}

TEST_F(DrawListTest, AFullAtlasDropsOldPicturesAndGrowsOnlyForOneFramesNeeds) {
  std::vector<std::unique_ptr<Sprite>> sprites;
  for (int i = 0; i < 12; ++i) sprites.push_back(Sprite::FromSvg(R"(<svg width="512" height="512"></svg>)"));
  std::span<const std::unique_ptr<Sprite>> shown;
  OnPaint([&](Painter& painter) {
    for (const auto& sprite : shown) painter.AddRect({0, 0, 512, 512}, sprite.get(), Color::White());
  });
  const auto show = [&](std::size_t first, std::size_t count) {
    // The paint function reads this span during Build, so it has to be set first.
    shown = std::span(sprites).subspan(first, count);
    builder.Build();
    EXPECT_FALSE(builder.GetAtlas().IsFull());
    return builder.GetAtlas().Side();
  };
  EXPECT_EQ(show(0, 6), 2048);
  // The first six are not drawn in this build and can make room for the next six at the same size.
  // Only twelve in a single build need the larger side.
  EXPECT_EQ(show(6, 6), 2048);
  EXPECT_EQ(show(0, 12), 4096);
}

}  // namespace
}  // namespace engine
