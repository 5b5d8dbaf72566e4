/*
 * Renders a demo prefab into an offscreen view and compares the captured pixels with expected
 * colours. SetUp opens the view, spawns the prefab, runs one second and fills picture; the
 * sampling helpers then read that stored bitmap, not the live view. A test that changes the scene,
 * the quality or the size must therefore capture again before it samples.
 */
#include "engine/data/files.h"
#include "engine/host/module.h"
#include "engine/host/offscreen_view.h"
#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/prefab.h"
#include "engine/scene/screen.h"
#include "engine/ui/rectangle.h"
#include "tests/support/engine/engine_test.h"

namespace engine {
namespace {

constexpr Color kSand = Color::Hex(0xF2D18B);

Vec3 Channels(Color color) { return {color.r, color.g, color.b}; }
// Measures the distance between the red, green and blue channels only, so alpha is ignored and
// slight shading differences pass.
bool IsLike(Color color, Color wanted) { return glm::distance(Channels(color), Channels(wanted)) < 0.12f; }

class ShowcaseTest : public tests::EngineTest {
 protected:
  void SetUp() override {
    RegisterEngineTypes();
    std::string error;
    view = OffscreenView::Open(error);
    ASSERT_TRUE(view) << error;
    showcase = Assets::Load<Prefab>("prefabs/showcase")->Instantiate();
    ASSERT_TRUE(showcase) << testing::PrintToString(log.Errors());
    RunSeconds(1);
    picture = view->Capture();
  }
  void TearDown() override { EXPECT_THAT(log.Errors(), testing::IsEmpty()); }

  // Points count y from the bottom while the bitmap's rows count from the top, so y is flipped: in
  // a picture 800 high, y 0 reads row 799.
  Color AtPixel(Vec2 point) const { return picture.At(int(point.x), picture.Size().y - 1 - int(point.y)).ToColor(); }
  Color At(Vec3 world) const { return AtPixel(Camera::Main()->WorldToScreenPoint(world)); }
  Object& Find(std::string_view name) const { return *showcase->FindDescendant(name); }
  Rect AreaOf(std::string_view name) const { return Find(name).Get<ui::Rectangle>()->ScreenRect(); }
  int Count(const Rect& area, Color color) const {
    int count = 0;
    // Starting no lower than 0 keeps rows under the picture's bottom edge from being read.
    for (float y = std::max(area.y, 0.0f); y < area.Max().y; ++y) {
      for (float x = area.x; x < area.Max().x; ++x) count += IsLike(AtPixel({x, y}), color);
    }
    return count;
  }
  Rect Around(Vec3 world, float pixels) const {
    const Vec3 center = Camera::Main()->WorldToScreenPoint(world);
    return {center.x - pixels, center.y - pixels, 2 * pixels, 2 * pixels};
  }

  std::unique_ptr<OffscreenView> view;
  Object* showcase = nullptr;
  Bitmap picture;
};

TEST_F(ShowcaseTest, LowerQualitiesKeepThePictureAndItsShadows) {
  const Vec3 body = Find("Hopper").Position() + kUp * 0.7f, sun = Find("Sun").Forward();
  // Follows the sun's ray from the body to the ground: the y part becomes body.y - sun.y * (body.y
  // / sun.y) = 0. The sun must not be level, or this divides by zero.
  const Vec3 shadow = body - sun * (body.y / sun.y);
  for (int step = 0; step < 3; ++step) {
    view->LowerQuality();
    picture = view->Capture();
    EXPECT_TRUE(IsLike(At(body + kUp * 0.7f), Color::Hex(0xFF5A5F)));
    // Shadowed sand keeps about three quarters of its red. The tolerance is well below the missing
    // quarter, so unshadowed sand fails.
    EXPECT_NEAR(At(shadow).r, kSand.r * 0.75, 0.08);
  }
}

TEST_F(ShowcaseTest, AnAnimatedModelIsLitAndItsShadowMovesWithIt) {
  const Vec3 body = Find("Hopper").Position() + kUp * 0.7f, sun = Find("Sun").Forward();
  const Vec3 shadow = body - sun * (body.y / sun.y);
  // The body must be high in the air here, which keeps the shadow's spot on the ground apart from
  // the model itself.
  EXPECT_GT(body.y, 4);
  EXPECT_TRUE(IsLike(At(body + kUp * 0.7f), Color::Hex(0xFF5A5F)));
  EXPECT_NEAR(At(shadow).r, kSand.r * 0.75, 0.08);

  RunSeconds(1);
  picture = view->Capture();
  // After another second the shadow has left the old spot, which shows bare sand again.
  EXPECT_TRUE(IsLike(At(shadow), kSand));
}

TEST_F(ShowcaseTest, MaterialsParticlesHazeAndSkyShow) {
  const Color cutOff = At(Find("CutOff").Position() + kUp * 1.4f), ghost = At(Find("Ghost").Position() + kUp * 1.2f);
  EXPECT_NEAR(cutOff.r, cutOff.g, 0.03);
  EXPECT_FALSE(IsLike(ghost, kSand) || IsLike(ghost, Color::Hex(0xD66BFF)));
  EXPECT_GT(Count(Around(Find("Fountain").Position() + kUp * 1.5f, 60), Color::Hex(0x00C8FF)), 300);
  // Haze tints with distance, so the far ground must be bluer than the near ground.
  EXPECT_GT(At({0, 0, 39}).b, At({0, 0, -2}).b + 0.1);
  EXPECT_GT(AtPixel({2, Screen::Height() - 1}).b, AtPixel({2, Screen::Height() - 200}).b + 0.03);
}

TEST_F(ShowcaseTest, TheUiShowsRichTextAPreviewAMaskedListAndABarInTheWorld) {
  for (unsigned color : {0xFFFFFF, 0xFFC531, 0x1B2140, 0xD66BFF})
    EXPECT_GT(Count(AreaOf("Title"), Color::Hex(color)), 50) << color;

  const Rect preview = AreaOf("Preview");
  EXPECT_GT(Count(preview, Color::Hex(0xD66BFF)), 1000);
  EXPECT_TRUE(IsLike(AtPixel({preview.Center().x, preview.y + 25}), Color::Hex(0x4455A0)));

  const Rect list = AreaOf("List"), last = AreaOf("Three");
  // The last row has to hang out below the list; otherwise the strip counted below would be empty
  // and prove nothing about the mask.
  ASSERT_LT(last.y, list.y - 20);
  EXPECT_GT(Count(list, Color::Hex(0x4CD964)), 1000);
  EXPECT_EQ(Count({last.x, last.y, last.width, list.y - last.y - 1}, Color::Hex(0x4CD964)), 0);

  EXPECT_GT(Count(Around(Find("Bar").Position(), 40), Color::Hex(0x5BE37D)), 100);
}

TEST_F(ShowcaseTest, AnotherSizeAndRenderScaleKeepThePicture) {
  Screen::SetSize({600, 800});
  RenderSettings::SetRenderScale(0.5f);
  RunFrames();
  picture = view->Capture();
  // The render scale of one half must not change the size of the captured picture, which still
  // follows the screen.
  EXPECT_EQ(picture.Size(), Vec2i(600, 800));
  EXPECT_TRUE(IsLike(At(Find("Hopper").Position() + kUp * 1.4f), Color::Hex(0xFF5A5F)));

  ASSERT_TRUE(view->SaveScreenshot(files.Path() / "shot.png"));
  EXPECT_THAT(ReadFile(files.Path() / "shot.png").value_or(""), testing::StartsWith("\x89PNG"));
}

}  // namespace
}  // namespace engine
