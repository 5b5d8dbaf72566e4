#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"
#include "engine/render/assets/sprite.h"
#include "engine/scene/asset.h"

namespace engine {

/// The fields of a material, as docs/art.md lists them.
struct Surface {
  Color color;
  float saturation = 1;
  float brightness = 1;
  float emissive = 0;
  bool additive = false;
  Ref<Sprite> texture{};
  Vec4 textureTransform{1, 1, 0, 0};
};

/// A shared look for models.
class Material final : public Asset, public Surface {
 public:
  static void Describe(Type<Material>& type);
};

/// Values by name that one renderer keeps for itself. One that is named and typed like a field of a material replaces
/// that field for this renderer; the shared material stays as it is.
class MaterialProperties {
 public:
  /// `T` is `float`, `Color`, `Vec4` or `Ref<Sprite>`.
  template <class T>
  void Set(std::string_view name, T value) {
    values.insert_or_assign(std::string(name), value);
  }
  /// Null when there is no such value of that type.
  template <class T>
  const T* Find(std::string_view name) const {
    const auto entry = values.find(name);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
  }

  void ApplyTo(Surface& surface) const;

 private:
  std::map<std::string, std::variant<float, Color, Vec4, Ref<Sprite>>, std::less<>> values;
};

}  // namespace engine
