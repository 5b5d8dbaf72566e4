/*
 * Turns a tree of parts into a single mesh by walking it from the root and carrying two things
 * down: a scope of inherited look settings, copied at each level, and the list of matrices at
 * which the current part must appear. A shape is generated once, coloured, then stamped out at
 * each matrix. A part that names another model continues the same walk inside that model's tree.
 * Bad input is reported by an exception that leaves no partial mesh behind.
 */
#include "engine/render/geometry/model_builder.h"

#include <fmt/format.h>

#include <algorithm>
#include <glm/ext/matrix_transform.hpp>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/render/geometry/mesh.h"
#include "engine/render/geometry/model_files.h"
#include "engine/render/geometry/model_part.h"
#include "engine/render/geometry/primitive.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Bounds both the depth of parts within parts and the length of a chain of palette names, so that
// a cycle in either comes to an end.
constexpr int kMaxNesting = 32;
// A share of the smallest side, not a length.
constexpr float kDefaultBevel = 0.12f;

/// What a part takes from the groups and models round it.
struct Scope {
  [[noreturn]] void Fail(std::string_view problem) const {
    throw std::runtime_error(fmt::format("{}: {}", model, problem));
  }

  std::string model = "model";
  // The file that the current model came from, or null until a model has been entered from a file.
  // It is the last place searched for colour names and completes paths that begin with '#'.
  const ModelFiles::File* file = nullptr;
  /// The outermost first.
  std::vector<const Palette*> palettes;
  int nesting = 0;

  Color color;
  bool tinted = false, shadow = true;
  // Unset means that no enclosing part has chosen, and the shape decides for itself in
  // `IsFacetedByDefault`.
  std::optional<bool> flat;
  float emissive = 0, gloss = 0.25f;
};

// The first match wins, so an outer palette overrides an inner one: whoever uses a model can
// recolour it by redefining its names. The palettes are held by pointer, so the parts must outlive
// the scope.
const std::string* FindInPalettes(const Scope& scope, std::string_view name) {
  for (const Palette* palette : scope.palettes) {
    if (const auto entry = palette->find(name); entry != palette->end()) return &entry->second;
  }
  if (!scope.file) return nullptr;
  const auto entry = scope.file->palette.find(name);
  return entry == scope.file->palette.end() ? nullptr : &entry->second;
}

// Reads a name, a hex form or either of them followed by "*factor". Palette entries go through the
// same steps, so an entry may itself be "stone*0.8".
Color ResolveColor(const Scope& scope, std::string_view text, int nesting = 0) {
  // Searching from the right makes factors apply from left to right: "red*0.5*0.5" is "red*0.5"
  // times 0.5, a quarter of red. The fourth component is multiplied by 1 and keeps its value. If
  // no number follows the star, the whole text is tried as a name.
  if (const std::size_t star = text.rfind('*'); star != text.npos) {
    const std::optional<float> factor = ParseNumber<float>(text.substr(star + 1));
    if (factor) return ResolveColor(scope, text.substr(0, star), nesting) * Color{*factor, *factor, *factor, 1};
  }
  // Once the limit is reached the text is no longer looked up but read as a plain colour, so names
  // that refer to each other end in the error below.
  if (const std::string* named = FindInPalettes(scope, text); named && nesting < kMaxNesting) {
    return ResolveColor(scope, *named, nesting + 1);
  }
  std::string digits(text);
  // Doubles each digit of the short form: "#abc" becomes "#aabbcc".
  if (text.size() == 4) digits = {text[0], text[1], text[1], text[2], text[2], text[3], text[3]};
  Color color;
  if (!JsonForm<Color>::Read(Json(digits), color)) scope.Fail(fmt::format("unknown colour \"{}\"", text));
  return color;
}

// Works on its own copy of the scope, so what a part sets reaches its children but not its
// siblings. The part's palette goes in before its colour is resolved, because that colour may use
// a name the part itself defines.
Scope Enter(Scope scope, const ModelPart& part) {
  if (++scope.nesting > kMaxNesting) scope.Fail("it uses itself");
  scope.palettes.push_back(&part.palette);
  if (!part.color.empty()) scope.color = ResolveColor(scope, part.color);
  if (part.flat) scope.flat = part.flat;
  scope.tinted = part.tinted.value_or(scope.tinted);
  scope.shadow = part.shadow.value_or(scope.shadow);
  scope.emissive = part.emissive.value_or(scope.emissive);
  scope.gloss = part.gloss.value_or(scope.gloss);
  return scope;
}

// Scales first, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale = Vec3(1)) {
  return glm::scale(glm::translate(Mat4(1), position) * glm::mat4_cast(rotation), scale);
}

/// Every placement of `inner`, placed again by each of `outer`.
std::vector<Mat4> Combine(const std::vector<Mat4>& outer, const std::vector<Mat4>& inner) {
  // The counts multiply: 3 outer and 4 inner placements give 12. An empty list on either side
  // gives none, and the part vanishes.
  std::vector<Mat4> all;
  for (const Mat4& first : outer) {
    for (const Mat4& second : inner) all.push_back(first * second);
  }
  return all;
}

// Copy k has the step applied k times, starting from the untouched original. An offset of 2 along
// x with a count of 3 gives 0, 2 and 4, and a rotation in the step bends the row into an arc. A
// count of zero or less gives no copies.
std::vector<Mat4> Repeated(const ModelPart::Repeat& repeat) {
  std::vector<Mat4> copies;
  for (Mat4 copy(1); std::ssize(copies) < repeat.count; copy = Compose(repeat.offset, repeat.rotation) * copy) {
    copies.push_back(copy);
  }
  return copies;
}

// An entry is x, y, z, then an optional yaw in degrees and an optional uniform scale: {2, 0, 1,
// 90, 0.5} is a half-size copy turned by a quarter at (2, 0, 1).
std::vector<Mat4> Listed(const Scope& scope, const std::vector<std::vector<float>>& spots) {
  std::vector<Mat4> copies;
  for (const std::vector<float>& spot : spots) {
    if (spot.size() < 3 || spot.size() > 5) scope.Fail("an entry of \"at\" has three to five numbers");
    const float yaw = spot.size() > 3 ? spot[3] : 0, scale = spot.size() > 4 ? spot[4] : 1;
    copies.push_back(Compose({spot[0], spot[1], spot[2]}, AngleAxis(yaw, kUp), Vec3(scale)));
  }
  return copies;
}

/// Each copy takes, of a few random spots, the one furthest from those before it.
std::vector<Mat4> Scattered(const ModelPart::Scatter& scatter) {
  constexpr int kCandidates = 8;
  // Each layout follows from the seed and the order of the draws, so adding or moving a draw
  // changes existing models.
  RandomGenerator chance(std::uint32_t(scatter.seed));
  std::vector<Mat4> copies;
  while (std::ssize(copies) < scatter.count) {
    Vec3 best;
    float bestRoom = -1;
    for (int i = 0; i < kCandidates; ++i) {
      // Braces evaluate their contents from left to right, which fixes which draw becomes x and
      // which z.
      const Vec3 spot{chance.Range(-0.5f, 0.5f) * scatter.area.x, 0, chance.Range(-0.5f, 0.5f) * scatter.area.y};
      // Starts above any distance possible within the area: 4 by 2 gives 6, while the diagonal is
      // about 4.47. For the first copy all candidates tie, and the strict comparison keeps the
      // first.
      float room = scatter.area.x + scatter.area.y;
      for (const Mat4& copy : copies) room = std::min(room, glm::distance(spot, Vec3(copy[3])));
      if (room > bestRoom) std::tie(best, bestRoom) = std::pair(spot, room);
    }
    const Quat yaw = AngleAxis(chance.Range(0.0f, 360.0f), kUp);
    copies.push_back(Compose(best, yaw, Vec3(chance.Range(scatter.scale.x, scatter.scale.y))));
  }
  return copies;
}

/// Where the copies of a part lie in its parent.
std::vector<Mat4> Placements(const Scope& scope, const ModelPart& part) {
  // Built from the inside out: own scale and rotation, then `at`, `scatter`, `position`, `repeat`
  // and `mirror`. So `position` shifts a whole scattered group, and mirroring happens about the
  // parent's origin, after the part has been moved away from it.
  std::vector<Mat4> copies{Compose({}, part.rotation, part.scale)};
  if (!part.at.empty()) copies = Combine(Listed(scope, part.at), copies);
  if (part.scatter) copies = Combine(Scattered(*part.scatter), copies);
  copies = Combine({Compose(part.position, kNoRotation)}, copies);
  // Each further repeat copies the result of those before it, so counts of 3 and 2 make a grid of
  // 6.
  for (const ModelPart::Repeat& repeat : part.repeat.all) copies = Combine(Repeated(repeat), copies);
  for (char axis : part.mirror) {
    if (axis < 'x' || axis > 'z') scope.Fail("\"mirror\" takes the letters x, y and z");
    Mat4 mirror(1);
    // Negates one axis, which turns triangles inside out; `AddShape` corrects their winding. Each
    // letter doubles the copies, so "xz" gives four.
    mirror[axis - 'x'] *= -1;
    copies = Combine({Mat4(1), mirror}, copies);
  }
  return copies;
}

// Requires `part.shape` to be set, which `Add` checks before it gets here.
Primitive MakeShape(const Scope& scope, const ModelPart& part) {
  // Keeps each side above zero, because the generators divide by the size.
  const Vec3 size = glm::max(part.size, 1e-4f);
  // For a size of (2, 1, 0.5) the default is 0.12 * 0.5 = 0.06. Cones and extrusions don't use
  // this default and stay sharp unless a bevel is given.
  const float bevel = part.bevel.value_or(kDefaultBevel * std::min({size.x, size.y, size.z}));
  const auto sides = [&](int usual) { return std::max(3, part.sides.value_or(usual)); };
  const auto points = [&](std::size_t least) -> const std::vector<Vec2>& {
    if (part.points.size() < least) scope.Fail(fmt::format("\"points\" needs at least {}", least));
    return part.points;
  };
  switch (*part.shape) {
    case ShapeKind::kBox:
      return shapes::Box(size, bevel, part.taper.value_or(Vec2(1)));
    case ShapeKind::kCylinder:
      return shapes::Cylinder(size, bevel, part.taper.value_or(Vec2(1)).x, sides(12));
    case ShapeKind::kCone:
      // A cone is a cylinder whose top radius is scaled to 0 by default.
      return shapes::Cylinder(size, part.bevel.value_or(0), part.taper.value_or(Vec2(0)).x, sides(12));
    case ShapeKind::kSphere:
      return shapes::Sphere(size, sides(12));
    case ShapeKind::kDome:
      return shapes::Dome(size, sides(12));
    case ShapeKind::kCapsule:
      return shapes::Capsule(size, sides(10));
    case ShapeKind::kTorus:
      return shapes::Torus(size, sides(16), std::max(3, part.tubeSides), part.arc);
    case ShapeKind::kExtrude:
      return shapes::Extrusion(points(3), part.depth, part.bevel.value_or(0));
    case ShapeKind::kLathe:
      return shapes::Lathe(points(2), sides(12));
    case ShapeKind::kRock:
      // Each level of detail quadruples the triangles, so the cap of 2 means at most 20 * 16 =
      // 320.
      return shapes::Rock(size, part.roughness, std::min(part.detail, 2), std::uint32_t(part.seed));
    case ShapeKind::kPlane:
      return shapes::Plane(size);
    case ShapeKind::kDisc:
      return shapes::Disc(size, part.hole, sides(20));
  }
  scope.Fail("unknown shape");
}

/// Rocks, and prisms with so few sides that they are meant to show.
bool IsFacetedByDefault(const ModelPart& part) {
  const bool isPrism =
      part.shape == ShapeKind::kCylinder || part.shape == ShapeKind::kCone || part.shape == ShapeKind::kLathe;
  // Only a written side count matters: a cylinder with 6 sides is faceted, one that leaves them
  // out is smooth.
  return part.shape == ShapeKind::kRock || (isPrism && part.sides && *part.sides <= 6);
}

// The gradient is measured in the shape's own space, before placement, so it turns along with the
// part.
std::vector<MeshVertex> Colored(const Scope& scope, const ModelPart& part, const Primitive& shape) {
  const Color top = part.colorTop.empty() ? scope.color : ResolveColor(scope, part.colorTop);
  Bounds bounds;
  for (const Primitive::Point& point : shape.points) bounds.Include(point.position);

  std::vector<MeshVertex> vertices;
  for (const auto& [position, normal] : shape.points) {
    // A plane or disc has no height. The lower bound avoids dividing by zero, and its points all
    // get 0, the bottom colour.
    const float height = (position.y - bounds.min.y) / std::max(bounds.Size().y, 1e-6f);
    vertices.push_back({position, normal, Color32::From(Lerp(scope.color, top, height)), Color32::ToByte(scope.tinted),
                        Color32::ToByte(scope.emissive), Color32::ToByte(scope.gloss)});
  }
  return vertices;
}

// Collects the geometry of one model: call `Add` for the root, then `Finish` once, which moves the
// buffers out.
class ModelBuilder {
 public:
  void Add(const Scope& outer, const ModelPart& part, const std::vector<Mat4>& parentPlacements) {
    const Scope scope = Enter(outer, part);
    if (!part.shape && part.model.empty() && part.parts.empty())
      scope.Fail("a part needs \"shape\", \"model\" or \"parts\"");
    // Children receive this combined list, so each copy of a group carries a copy of all its
    // contents.
    const std::vector<Mat4> placements = Combine(parentPlacements, Placements(scope, part));
    if (part.shape) AddShape(scope, part, placements);
    if (!part.model.empty()) AddModel(scope, part.model, placements);
    for (const ModelPart& child : part.parts) Add(scope, child, placements);
  }

  std::unique_ptr<Mesh> Finish() {
    const std::size_t shadowIndexCount = casting.size();
    // Shadow casters come first, so the first `shadowIndexCount` indices are exactly the triangles
    // that cast a shadow.
    casting.insert(casting.end(), notCasting.begin(), notCasting.end());
    return std::make_unique<Mesh>(std::move(vertices), std::move(casting), shadowIndexCount);
  }

 private:
  void AddModel(Scope scope, std::string path, const std::vector<Mat4>& placements) {
    // A leading '#' means a model in the same file: inside "props/table", "#leg" becomes
    // "props/table#leg".
    if (path.starts_with('#') && scope.file) path.insert(0, scope.file->path);
    const std::size_t mark = path.find('#');
    const ModelFiles::File& file = World::System<ModelFiles>().Get(path.substr(0, mark));
    const auto whole = file.entries.find(""),
               entry = mark == path.npos ? whole : file.entries.find(path.substr(mark + 1));
    if (entry == file.entries.end()) {
      // An unreadable file has only the unnamed entry, so its problem explains better why the
      // named model was not found.
      const bool isUnreadable = whole != file.entries.end() && !whole->second.problem.empty();
      scope.Fail(
          fmt::format("cannot use {}: {}", path, isUnreadable ? whole->second.problem : "there is no such model"));
    }
    scope.model = std::move(path);
    // The pointer stays valid while deeper models load further files, because inserting into a
    // `std::map` does not move its elements. Errors from here on name the used model instead of
    // its user.
    scope.file = &file;
    if (!entry->second.problem.empty()) scope.Fail(entry->second.problem);
    // Goes through `Enter` again, so a model that uses itself runs into the nesting limit.
    Add(scope, entry->second.root, placements);
  }

  void AddShape(const Scope& scope, const ModelPart& part, const std::vector<Mat4>& placements) {
    Primitive shape = MakeShape(scope, part);
    if (scope.flat.value_or(IsFacetedByDefault(part))) shape.Facet();
    const std::vector<MeshVertex> colored = Colored(scope, part, shape);
    std::vector<std::uint32_t>& indices = scope.shadow ? casting : notCasting;

    for (const Mat4& placement : placements) {
      const auto first = std::uint32_t(vertices.size());
      // Normals need the inverse transpose to remain perpendicular to the surface under uneven
      // scaling.
      const glm::mat3 turnNormal = glm::transpose(glm::inverse(glm::mat3(placement)));
      for (MeshVertex vertex : colored) {
        vertex.position = placement * Vec4(vertex.position, 1);
        vertex.normal = Normalized(turnNormal * vertex.normal);
        vertices.push_back(vertex);
      }
      for (std::uint32_t index : shape.indices) indices.push_back(first + index);
      const bool isMirrored = glm::determinant(turnNormal) < 0;
      // Reversing the whole block flips the winding of each triangle while keeping the groups of
      // three: 0,1,2,0,2,3 becomes 3,2,0,2,1,0. Without it mirrored copies would face inwards.
      if (isMirrored) std::reverse(indices.end() - std::ssize(shape.indices), indices.end());
    }
  }

  std::vector<MeshVertex> vertices;
  // Both lists index the same `vertices`.
  std::vector<std::uint32_t> casting, notCasting;
};

}  // namespace

std::unique_ptr<Mesh> BuildModel(const ModelPart& root) {
  ModelBuilder builder;
  builder.Add({}, root, {Mat4(1)});
  return builder.Finish();
}

}  // namespace engine
