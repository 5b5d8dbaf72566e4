/*
 * Names a material's fields for its type description, and overlays named property values on a
 * surface.
 */
#include "engine/render/assets/material.h"

namespace engine {

void Material::Describe(Type<Material>& type) {
  type.Field("color", &Material::color);
  type.Field("saturation", &Material::saturation);
  type.Field("brightness", &Material::brightness);
  type.Field("emissive", &Material::emissive);
  type.Field("additive", &Material::additive);
  type.Field("texture", &Material::texture).Optional();
  type.Field("textureTransform", &Material::textureTransform);
}

void MaterialProperties::ApplyTo(Surface& surface) const {
  if (values.empty()) return;
  const auto replace = [this]<class T>(std::string_view name, T& field) {
    // When `Find` gives nothing, the surface keeps its own value.
    if (const T* value = Find<T>(name)) field = *value;
  };
  // The type of the field passed in picks the `T` that `Find` looks for, so changing a field's
  // type changes the lookup too.
  replace("color", surface.color);
  replace("saturation", surface.saturation);
  replace("brightness", surface.brightness);
  replace("emissive", surface.emissive);
  replace("texture", surface.texture);
  replace("textureTransform", surface.textureTransform);
}

}  // namespace engine
