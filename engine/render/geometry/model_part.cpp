/*
 * Maps parts to and from JSON. Each `Describe` ties a key to the member that holds its value, and
 * `ModelPart` refers to itself through "parts", which lets the format nest. Repeats have a form of
 * their own, because they may be written in two ways.
 */
#include "engine/render/geometry/model_part.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/data/json_mapping.h"

namespace engine {

// The names follow the order of the enumerators, so a new kind needs its name at the same place in
// both lists.
EnumInfo DescribeEnum(ShapeKind) {
  return {
      "shape",
      {"box", "cylinder", "cone", "sphere", "dome", "capsule", "torus", "extrude", "lathe", "rock", "plane", "disc"}};
}

bool JsonForm<ModelPart::Repeats>::Read(const Json& json, ModelPart::Repeats& value) {
  JsonReader reader({.strict = true});
  std::vector<ModelPart::Repeat> all;
  // A lone repeat is wrapped in an array, so both spellings take one path. Reading into a local
  // list leaves `value` untouched on failure.
  if (!reader.Read(json.is_array() ? json : Json::array({json}), all) || !reader.Problems().empty()) return false;
  value.all = std::move(all);
  return true;
}

// Writes a list even for a single repeat, which `Read` accepts again.
void JsonForm<ModelPart::Repeats>::Write(const ModelPart::Repeats& value, Json& json) { json = ToJson(value.all); }

void ModelPart::Repeat::Describe(Type<Repeat>& type) {
  type.Field("count", &Repeat::count);
  type.Field("offset", &Repeat::offset);
  type.Field("rotation", &Repeat::rotation);
}

void ModelPart::Scatter::Describe(Type<Scatter>& type) {
  type.Field("count", &Scatter::count);
  type.Field("area", &Scatter::area);
  type.Field("scale", &Scatter::scale);
  // Decides where copies land, apart from the part's own "seed", which shapes a rock.
  type.Field("seed", &Scatter::seed);
}

void ModelPart::Describe(Type<ModelPart>& type) {
  type.Field("name", &ModelPart::name);
  type.Field("shape", &ModelPart::shape);
  type.Field("model", &ModelPart::model);
  type.Field("parts", &ModelPart::parts);
  type.Field("position", &ModelPart::position);
  type.Field("rotation", &ModelPart::rotation);
  type.Field("scale", &ModelPart::scale);
  type.Field("repeat", &ModelPart::repeat);
  type.Field("at", &ModelPart::at);
  type.Field("scatter", &ModelPart::scatter);
  type.Field("mirror", &ModelPart::mirror);
  type.Field("palette", &ModelPart::palette);
  type.Field("color", &ModelPart::color);
  type.Field("colorTop", &ModelPart::colorTop);
  type.Field("tinted", &ModelPart::tinted);
  type.Field("flat", &ModelPart::flat);
  type.Field("shadow", &ModelPart::shadow);
  type.Field("emissive", &ModelPart::emissive);
  type.Field("gloss", &ModelPart::gloss);
  type.Field("size", &ModelPart::size);
  type.Field("bevel", &ModelPart::bevel);
  type.Field("taper", &ModelPart::taper);
  type.Field("sides", &ModelPart::sides);
  type.Field("tubeSides", &ModelPart::tubeSides);
  type.Field("arc", &ModelPart::arc);
  type.Field("points", &ModelPart::points);
  type.Field("depth", &ModelPart::depth);
  type.Field("seed", &ModelPart::seed);
  type.Field("roughness", &ModelPart::roughness);
  type.Field("detail", &ModelPart::detail);
  type.Field("hole", &ModelPart::hole);
}

}  // namespace engine
