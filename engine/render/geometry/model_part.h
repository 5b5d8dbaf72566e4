#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/data/type.h"

namespace engine {

enum class ShapeKind {
  kBox,
  kCylinder,
  kCone,
  kSphere,
  kDome,
  kCapsule,
  kTorus,
  kExtrude,
  kLathe,
  kRock,
  kPlane,
  kDisc
};
EnumInfo DescribeEnum(ShapeKind);

/// Colours, or other names, by name.
using Palette = std::map<std::string, std::string, std::less<>>;

/// A shape, a group or a use of another model, as it is written. docs/art.md explains the fields.
struct ModelPart {
  struct Repeat {
    static void Describe(Type<Repeat>& type);

    int count = 1;
    Vec3 offset{0};
    Quat rotation = kNoRotation;
  };
  /// Written as one repeat or a list of them.
  struct Repeats {
    std::vector<Repeat> all;
  };
  struct Scatter {
    static void Describe(Type<Scatter>& type);

    int count = 1;
    Vec2 area{1};
    Vec2 scale{1};
    int seed = 0;
  };

  static void Describe(Type<ModelPart>& type);

  std::string name{};
  std::optional<ShapeKind> shape{};
  std::string model{};
  std::vector<ModelPart> parts{};

  Vec3 position{0};
  Quat rotation = kNoRotation;
  Vec3 scale{1};
  Repeats repeat{};
  std::vector<std::vector<float>> at{};
  std::optional<Scatter> scatter{};
  std::string mirror{};

  Palette palette{};
  std::string color{}, colorTop{};
  std::optional<bool> tinted{}, flat{}, shadow{};
  std::optional<float> emissive{}, gloss{};

  Vec3 size{1};
  std::optional<float> bevel{};
  std::optional<Vec2> taper{};
  std::optional<int> sides{};
  int tubeSides = 6;
  float arc = 360;
  std::vector<Vec2> points{};
  float depth = 1;
  int seed = 0;
  float roughness = 0.25f;
  int detail = 1;
  float hole = 0;
};

template <>
struct JsonForm<ModelPart::Repeats> {
  static bool Read(const Json& json, ModelPart::Repeats& value);
  static void Write(const ModelPart::Repeats& value, Json& json);
};

}  // namespace engine
