/*
 * Builds models from small JSON files and checks the meshes that come out: volume, bounds, index
 * counts and colors, or the error reported for a faulty file. Load writes the text to the test's
 * files and fetches the model through the assets, so the tests take the path from file to mesh.
 * The last test does the same for the models that the engine lists itself.
 */
#include "engine/render/assets/model.h"

#include <fmt/format.h>

#include <numbers>

#include "tests/engine/render/render_test.h"
#include "tests/support/engine/matchers.h"

namespace engine {
namespace {

using testing::Contains;
using testing::HasSubstr;
using tests::IsNear;

class ModelTest : public tests::RenderTest {
 protected:
  // Gives null if the model cannot be built. The name picks one model out of the file, since a
  // file may hold several.
  const Model* Load(std::string_view fileJson, std::string_view name = "it") {
    // Counting up first makes the names case1, case2 and so on, so a later call in the same test
    // never asks for a path already used.
    const std::string file = fmt::format("models/case{}", ++count);
    files.Write(file + ".json", fileJson);
    return Assets::Load<Model>(fmt::format("{}#{}", file, name));
  }

  int count = 0;
};

/// Right only for a closed surface whose triangles all face outwards.
float Volume(const Mesh& mesh) {
  float volume = 0;
  for (std::size_t i = 0; i < mesh.Indices().size(); i += 3) {
    const auto corner = [&](int k) { return mesh.Vertices()[mesh.Indices()[i + k]].position; };
    // This is the signed volume of the tetrahedron between the origin and the triangle. Triangles
    // that face away from the origin add and those that face it subtract, which leaves the inside
    // of the surface; a triangle wound the wrong way spoils the sum.
    volume += glm::dot(corner(0), glm::cross(corner(1), corner(2))) / 6;
  }
  return volume;
}

TEST_F(ModelTest, ShapesAreClosedFaceOutwardsAndHaveTheirSize) {
  constexpr float kPi = std::numbers::pi_v<float>;
  // The volumes come from plain formulas. The box with taper 0 is a pyramid, 27 / 3 = 9. The half
  // torus has tube radius 1 and ring radius 2, so its volume is pi times 2 pi. The extruded
  // outline is 3 by 2 with a notch of 1, area 5, at depth 2.
  const std::pair<const char*, float> cases[] = {
      {R"("shape": "box", "size": [1, 2, 3], "bevel": 0)", 6},
      {R"("shape": "box", "size": 2, "bevel": 0.1)", 7.885f},
      {R"("shape": "box", "size": 3, "bevel": 0, "taper": 0)", 9},
      {R"("shape": "cylinder", "size": [2, 3, 4], "sides": 64, "bevel": 0.01)", 6 * kPi},
      {R"("shape": "cone", "size": [2, 3, 2], "sides": 64)", kPi},
      {R"("shape": "sphere", "size": 2, "sides": 64)", 4 * kPi / 3},
      {R"("shape": "dome", "size": [2, 1, 2], "sides": 64)", 2 * kPi / 3},
      {R"("shape": "capsule", "size": [2, 5, 2], "sides": 64)", 3 * kPi + 4 * kPi / 3},
      {R"("shape": "torus", "size": [6, 2, 6], "sides": 48, "tubeSides": 48, "arc": 180)", 2 * kPi * kPi},
      {R"("shape": "extrude", "depth": 2, "points": [[0,0], [0,2], [1,2], [1,1], [2,1], [2,2], [3,2], [3,0]])", 10},
      {R"("shape": "lathe", "sides": 64, "points": [[0,0], [2,0], [2,1], [1,1], [1,2], [0,2]])", 5 * kPi},
      {R"("shape": "rock", "size": 2, "roughness": 0, "detail": 2)", 4.05f},
      {R"("shape": "box", "bevel": 0, "mirror": "xz")", 4},
  };
  for (const auto& [fields, volume] : cases) {
    // Away from the origin, a gap in the surface changes the sum.
    const Model* model = Load(fmt::format(R"({{"it": {{"position": [3, 4, 5], {}}}}})", fields));
    ASSERT_TRUE(model) << fields;
    // One percent makes room for flat sides: a circle of 64 sides lacks about 0.16 percent of its
    // area.
    EXPECT_NEAR(Volume(model->GetMesh()), volume, volume / 100) << fields;
  }
}

TEST_F(ModelTest, CopiesAreRepeatedListedAndMirroredInTheParent) {
  // The first part stands at x 1, 3 and 5, and mirrored at -1, -3 and -5. The second is placed at
  // z 6, turned by 90 degrees and doubled, so its length of 4 becomes 8 along z, from 2 to 10.
  const Mesh& mesh = Load(R"({"it": {"position": [0, 10, 0], "parts": [
    {"shape": "box", "bevel": 0, "position": [1, 0, 0], "repeat": [{"count": 3, "offset": [2, 0, 0]}], "mirror": "x"},
    {"shape": "box", "bevel": 0, "size": [4, 1, 1], "at": [[0, 0, 6, 90, 2]], "shadow": false}]}})")
                         ->GetMesh();
  EXPECT_THAT(mesh.GetBounds().min, IsNear({-5.5, 9, -0.5}));
  EXPECT_THAT(mesh.GetBounds().max, IsNear({5.5, 11, 10}));
  // Seven boxes of 12 triangles have 36 indices each; the one with its shadow off is missing from
  // the shadow count.
  EXPECT_EQ(mesh.Indices().size(), 7 * 36);
  EXPECT_EQ(mesh.ShadowIndexCount(), 6 * 36);
}

TEST_F(ModelTest, TheOutermostPaletteWins) {
  // Green uses red, which uses plain, and the three give paint a different value. The model asked
  // for has the last word, while the factor 0.5 written in plain still applies: 255 becomes 128.
  constexpr char kFile[] = R"({"palette": {"paint": "#00F"},
    "plain": {"shape": "box", "color": "paint*0.5"},
    "red": {"model": "#plain", "palette": {"paint": "#FF0000"}},
    "green": {"model": "#red", "palette": {"paint": "#0F0"}}})";
  const auto colorOf = [&](const char* name) { return Load(kFile, name)->GetMesh().Vertices()[0].color; };
  EXPECT_EQ(colorOf("plain"), (Color32{0, 0, 128}));
  EXPECT_EQ(colorOf("red"), (Color32{128, 0, 0}));
  EXPECT_EQ(colorOf("green"), (Color32{0, 128, 0}));
}

TEST_F(ModelTest, FaultsAreReportedByName) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"it": {"parts": [{"shape": "box", "colour": "#FFF"}]}})", "colour"},
      {R"({"it": {"shape": "blob"}})", "blob"},
      {R"({"it": {"shape": "box", "color": "mauve"}})", "mauve"},
      {R"({"it": {"model": "#it"}})", "uses itself"},
      {R"({"it": {"model": "#other"}})", "#other: there is no such model"},
      {R"({"it": {"shape": "extrude", "points": [[0, 0], [1, 1]]}})", "at least 3"},
      {R"({"it": )", "parse error"},
  };
  for (const auto& [json, problem] : cases) {
    EXPECT_FALSE(Load(json)) << json;
    // The error has to name the offending word or rule, so that whoever wrote the file can find
    // the place. Other errors may stand beside it.
    EXPECT_THAT(log.Errors(), Contains(HasSubstr(problem)));
  }
}

TEST_F(ModelTest, EveryShippedModelLoads) {
  const std::vector<std::string> paths = Model::ListAll();
  // Without this check an empty list would let the test pass with nothing loaded.
  EXPECT_FALSE(paths.empty());
  for (const std::string& path : paths) Assets::Load<Model>(path);
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

}  // namespace
}  // namespace engine
