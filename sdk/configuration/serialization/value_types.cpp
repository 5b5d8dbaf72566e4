#include "sdk/configuration/serialization/value_types.h"

namespace sdk {

void Color32::Describe(engine::Type<Color32>& type) {
  type.Field("r", &Color32::r);
  type.Field("g", &Color32::g);
  type.Field("b", &Color32::b);
  type.Field("a", &Color32::a);
}

void RectInt::Describe(engine::Type<RectInt>& type) {
  type.Field("x", &RectInt::x);
  type.Field("y", &RectInt::y);
  type.Field("width", &RectInt::width);
  type.Field("height", &RectInt::height);
}

void RectOffset::Describe(engine::Type<RectOffset>& type) {
  type.Field("left", &RectOffset::left);
  type.Field("right", &RectOffset::right);
  type.Field("top", &RectOffset::top);
  type.Field("bottom", &RectOffset::bottom);
}

void AssetReference::Describe(engine::Type<AssetReference>& type) {
  type.Field("assetGuid", &AssetReference::assetGuid);
}

}  // namespace sdk
