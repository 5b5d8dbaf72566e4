#pragma once

#include <concepts>
#include <string>

#include "engine/data/type.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/drawables/model_renderer.h"

namespace sdk {

/// One material property of one renderer; the shared material stays as it is. Without a renderer or a name it reads
/// as zero and ignores writes.
template <class T>
class ShaderProperty {
 public:
  static void Describe(engine::Type<ShaderProperty>& type) {
    type.Field("renderer", &ShaderProperty::renderer).Optional();
    type.Field("propertyName", &ShaderProperty::propertyName);
  }

  T Value() const {
    if (const T* value = IsUsable() ? renderer->Properties().template Find<T>(propertyName) : nullptr) return *value;
    if constexpr (std::same_as<T, engine::Color>) return {0, 0, 0, 0};
    return T{};
  }

  /// An absent texture is ignored.
  void SetValue(T value) {
    if constexpr (std::same_as<T, engine::Ref<engine::Sprite>>) {
      if (!value) return;
    }
    if (IsUsable()) renderer->Properties().Set(propertyName, value);
  }

  engine::Ref<engine::ModelRenderer> renderer;
  std::string propertyName;

 private:
  bool IsUsable() const { return renderer && !propertyName.empty(); }
};

using FloatShaderProperty = ShaderProperty<float>;
using ColorShaderProperty = ShaderProperty<engine::Color>;
using TextureShaderProperty = ShaderProperty<engine::Ref<engine::Sprite>>;
using Vector4ShaderProperty = ShaderProperty<engine::Vec4>;

}  // namespace sdk
