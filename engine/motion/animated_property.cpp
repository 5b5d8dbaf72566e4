/*
 * Lets one piece of animation code drive different properties by passing every value as a `Vec4`.
 * `PropertyPath::Parse` turns text into a kind and, for a component, a type and field.
 * `AnimatedProperty` then resolves the path to a live target and keeps its address, and `Read` and
 * `Write` switch on the kind to convert between the `Vec4` and the real type. The kind decides how
 * the stored address is cast, so the two must come from the same path.
 */
#include "engine/motion/animated_property.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>

#include "engine/data/json_mapping.h"
#include "engine/scene/object.h"
#include "engine/scene/resolver.h"

namespace engine {
namespace {

using Kind = PropertyPath::Kind;

// Fills all four components, though writing a float field uses only x.
Vec4 Widen(float value) { return Vec4(value); }
Vec4 Widen(bool value) { return Vec4(value ? 1 : 0); }
Vec4 Widen(Vec2 value) { return {value, 0, 0}; }
Vec4 Widen(Vec3 value) { return {value, 0}; }
Vec4 Widen(Color value) { return {value.r, value.g, value.b, value.a}; }

template <class T>
bool ReadAs(const Json& json, Vec4& value) {
  // Reads into a temporary, so `value` is unchanged on failure.
  T read{};
  if (!FromJson(json, read)) return false;
  value = Widen(read);
  return true;
}

std::optional<Kind> KindOfObjectProperty(std::string_view name) {
  if (name == "position") return Kind::kPosition;
  if (name == "rotation") return Kind::kRotation;
  if (name == "scale") return Kind::kScale;
  if (name == "active") return Kind::kActive;
  return std::nullopt;
}

// The match is on the exact type, so integers, enums and strings cannot be animated.
std::optional<Kind> KindOfField(const ValueType& type) {
  if (type.Is<float>()) return Kind::kFloat;
  if (type.Is<Vec2>()) return Kind::kVec2;
  if (type.Is<Vec3>()) return Kind::kVec3;
  if (type.Is<Color>()) return Kind::kColor;
  if (type.Is<bool>()) return Kind::kBool;
  return std::nullopt;
}

}  // namespace

PropertyPath PropertyPath::Parse(std::string_view text) {
  PropertyPath path;
  std::string_view name = text;
  // Splits at the last colon, so the reference may contain colons itself. With a type `Light` that
  // has a `Color` field `tint`, "lamp:Light.tint" gives the reference "lamp", that type and field,
  // and `kColor`. "lamp:position" gives no type and means the object itself.
  if (const std::size_t colon = text.rfind(':'); colon != text.npos) {
    path.reference = text.substr(0, colon);
    name = text.substr(colon + 1);
  }

  std::optional<Kind> kind = KindOfObjectProperty(name);
  // The last dot separates the field, so a type name may contain dots. An unknown type, an unknown
  // field and a field of an unsupported type all leave `kind` empty and end in the exception
  // below.
  if (const std::size_t dot = name.rfind('.'); dot != name.npos) {
    path.type = FindType(name.substr(0, dot));
    path.field = path.type ? path.type->FindField(name.substr(dot + 1)) : nullptr;
    if (path.field) kind = KindOfField(*path.field->type);
  }
  if (!kind) throw std::invalid_argument(fmt::format("\"{}\" is not a property that can be animated", text));
  path.kind = *kind;
  return path;
}

int PropertyPath::AxisCount() const {
  if (kind == Kind::kFloat || IsSwitch()) return 1;
  // Position, rotation, scale and `kVec3` share the final 3.
  return kind == Kind::kVec2 ? 2 : kind == Kind::kColor ? 4 : 3;
}

bool PropertyPath::ReadValue(const Json& json, Vec4& value) const {
  if (IsSwitch()) return ReadAs<bool>(json, value);
  if (kind == Kind::kFloat) return ReadAs<float>(json, value);
  if (kind == Kind::kVec2) return ReadAs<Vec2>(json, value);
  if (kind == Kind::kColor) return ReadAs<Color>(json, value);
  // One number for three axes makes sense for a size only. Elsewhere it is a vector mistaken for a list of values.
  if (json.is_number() && (kind == Kind::kPosition || kind == Kind::kRotation)) return false;
  return ReadAs<Vec3>(json, value);
}

AnimatedProperty::AnimatedProperty(const PropertyPath& path, Resolver& resolver) : field(path.field), kind(path.kind) {
  Tracked* found = resolver.Find(path.reference, path.type ? *path.type : TypeOf<Object>());
  // Without a target, `owner` and `record` keep their initial values.
  if (!found) return;
  owner = found->GetLifetime();
  // Takes the address of the whole object first, since `Cast` starts from the actual type and
  // moves to the part that is `path.type`. The field's accessors expect that part's address.
  record = dynamic_cast<void*>(found);
  if (path.type) record = static_cast<Component*>(found)->GetType().Cast(record, *path.type);
}

template <class T>
T AnimatedProperty::ReadField() const {
  // A field that has an address is read in place. Others go through their getter, which fills a
  // local.
  if (field->locate) return *static_cast<const T*>(field->locate(record));
  T value{};
  field->get(record, &value);
  return value;
}

Vec4 AnimatedProperty::Read() const {
  // Valid only for the four object kinds. For a field kind `record` points into a component, and
  // this pointer must not be used.
  const auto* object = static_cast<const Object*>(record);
  switch (kind) {
    case Kind::kPosition:
      return Widen(object->LocalPosition());
    case Kind::kRotation:
      // Rotations travel as Euler angles, three axes like the other vectors, and `Write` turns
      // them back.
      return Widen(ToEuler(object->LocalRotation()));
    case Kind::kScale:
      return Widen(object->LocalScale());
    case Kind::kActive:
      return Widen(object->IsActiveSelf());
    case Kind::kFloat:
      return Widen(ReadField<float>());
    case Kind::kVec2:
      return Widen(ReadField<Vec2>());
    case Kind::kVec3:
      return Widen(ReadField<Vec3>());
    case Kind::kColor:
      return Widen(ReadField<Color>());
    case Kind::kBool:
      return Widen(ReadField<bool>());
  }
  return {};
}

// Needs a target that was found and is still alive. Components beyond the kind's axes are ignored.
void AnimatedProperty::Write(Vec4 value) const {
  auto* object = static_cast<Object*>(record);
  switch (kind) {
    case Kind::kPosition:
      return object->SetLocalPosition(Vec3(value));
    case Kind::kRotation:
      return object->SetLocalRotation(FromEuler(Vec3(value)));
    case Kind::kScale:
      return object->SetLocalScale(Vec3(value));
    case Kind::kActive:
      // Blending can give a switch values between 0 and 1, so it turns on above the middle: 0.4
      // and 0.5 are off, 0.6 is on.
      return object->SetActive(value.x > 0.5f);
    case Kind::kFloat:
      return field->Set(record, value.x);
    case Kind::kVec2:
      return field->Set(record, Vec2(value));
    case Kind::kVec3:
      return field->Set(record, Vec3(value));
    case Kind::kColor:
      return field->Set(record, Color{value.r, value.g, value.b, value.a});
    case Kind::kBool:
      return field->Set(record, value.x > 0.5f);
  }
}

}  // namespace engine
