/*
 * Feeds a vertex list to the outline effect and values to shader properties, then checks what
 * comes back. The fixture registers the render, UI and outline types first, because the outline
 * test spawns its object from JSON that refers to them by name. The shader test needs no JSON and
 * builds its renderers in code.
 */
#include "engine/render/module.h"
#include "engine/ui/module.h"
#include "sdk/core/effects/pelko_outline.h"
#include "sdk/core/effects/shader_property.h"
#include "tests/sdk/core/scene/scene_block_test.h"

namespace sdk {
namespace {

class EffectsTest : public tests::SceneBlockTest {
 protected:
  EffectsTest() {
    engine::RegisterRenderTypes();
    engine::ui::RegisterUiTypes();
    engine::RegisterType<PelkoOutline>("PelkoOutline");
  }
};

TEST_F(EffectsTest, AnOutlineDrawsItsCopiesApartAndTheGraphicOnTop) {
  for (const auto& [mode, copies] : {std::pair{"Shadow", 1u}, {"OutlineLowRes", 4u}, {"OutlineHighRes", 8u}}) {
    engine::Object& object =
        Spawn(fmt::format(R"({{"Image": {{}}, "PelkoOutline": {{"distance": 2, "outlineMode": "{}"}}}})", mode));
    // One red vertex is enough to count copies: OutlineLowRes makes 4, so 5 vertices come back.
    // The original stands last and unmoved, which draws it over the others. The set below shrinks
    // if two vertices share a place.
    std::vector<engine::PaintVertex> vertices(1);
    vertices[0].color = {255, 0, 0, 255};
    object.Get<PelkoOutline>()->ModifyMesh(vertices);

    ASSERT_EQ(vertices.size(), copies + 1) << mode;
    EXPECT_EQ(vertices.back().position, engine::Vec3(0));
    EXPECT_EQ(vertices.back().color.r, 255);
    EXPECT_EQ(vertices.front().color.r, 0);
    std::set<std::pair<float, float>> places;
    for (const engine::PaintVertex& vertex : vertices) places.emplace(vertex.position.x, vertex.position.y);
    EXPECT_EQ(places.size(), vertices.size()) << mode;
  }
}

TEST_F(EffectsTest, AShaderPropertyChangesOnlyItsOwnRenderer) {
  const auto newRenderer = [] { return &engine::Object::Create("Model").Add<engine::ModelRenderer>(); };
  FloatShaderProperty glow{newRenderer(), "glow"};
  const FloatShaderProperty other{newRenderer(), "glow"};
  // Has no renderer, so the value set below goes nowhere and reads back as zero.
  ColorShaderProperty unbound;
  glow.SetValue(2);
  unbound.SetValue({1, 1, 1, 1});
  EXPECT_EQ(glow.Value(), 2);
  EXPECT_EQ(other.Value(), 0);
  EXPECT_EQ(unbound.Value().a, 0);
}

}  // namespace
}  // namespace sdk
