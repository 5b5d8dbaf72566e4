#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/data/json_form.h"

namespace engine {

class FieldInfo;
class Resolver;
class TypeInfo;

/// Names a value that data can animate, with a reference to its object: "scale", "Body/Arm:rotation", "Glow:active" or
/// "Panel:CanvasGroup.alpha". A component's field must be a described float, vector, colour or bool.
struct PropertyPath {
  enum class Kind { kPosition, kRotation, kScale, kActive, kFloat, kVec2, kVec3, kColor, kBool };

  /// Throws `std::invalid_argument` when it names nothing that can be animated.
  static PropertyPath Parse(std::string_view text);

  int AxisCount() const;
  bool IsSwitch() const { return kind == Kind::kActive || kind == Kind::kBool; }
  /// Reads a value of the property's own type into the four floats that stand for any of them.
  bool ReadValue(const Json& json, Vec4& value) const;
  bool operator==(const PropertyPath&) const = default;

  std::string reference = ".";
  Kind kind = Kind::kPosition;
  const TypeInfo* type = nullptr;
  const FieldInfo* field = nullptr;
};

/// A `PropertyPath` as found from one object. The transform is local, a rotation is three angles, and a switch is 0
/// or 1.
class AnimatedProperty {
 public:
  AnimatedProperty() = default;
  AnimatedProperty(const PropertyPath& path, Resolver& resolver);

  /// False when the object or component was not found, or is gone. Only one that exists may be read and written.
  bool Exists() const { return owner.IsAlive(); }
  Vec4 Read() const;
  void Write(Vec4 value) const;

 private:
  template <class T>
  T ReadField() const;

  Lifetime owner;
  void* record = nullptr;  ///< The object, or the component as the type that has the field.
  const FieldInfo* field = nullptr;
  PropertyPath::Kind kind{};
};

}  // namespace engine
