/*
 * Turns JSON into the fields of objects, components and assets, adding values that point
 * elsewhere: references, assets and event bindings. The public Read functions first set what
 * lookups depend on, such as `source` for "#entry" paths and `here` for references, and then read
 * the record. ReadValue sends references to ReadReference and events to ReadBinding, and both look
 * up their target with a FindTarget. The helpers throw DataError, which ReadValue, Find and
 * SetUnmentioned catch, so a bad reference becomes a reported problem or is let pass when
 * requiresReferences is off.
 */
#include "engine/scene/loading/data_reader.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/scene/loading/asset_store.h"
#include "engine/scene/loading/reference.h"

namespace engine {
namespace {

using Kind = ValueType::Kind;

const std::string& Text(const Json& json, std::string_view what) {
  if (!json.is_string()) throw DataError(fmt::format("expected {}", what));
  return json.get_ref<const std::string&>();
}

// Text for a string or a reference is taken as written, so 5 stays "5". For other types it is
// parsed first, so 5 becomes a number, while a bare word such as Red does not parse and falls back
// to the string "Red".
Json ArgumentAsJson(std::string_view text, const ValueType& type) {
  const bool isText = type.GetKind() == Kind::kString || type.GetKind() == Kind::kReference;
  return (isText ? std::nullopt : ParseJson(text)).value_or(Json(text));
}

}  // namespace

void DataReader::ReadAsset(const Json& json, const TypeInfo& type, Asset& asset, const std::string& file) {
  source = file;
  // The cast to void* gives the address of the whole derived object. The Asset base may lie at
  // another offset, and the fields of `type` are counted from the start of the record.
  ReadRecord(json, type, dynamic_cast<void*>(&asset));
}

void DataReader::ReadObject(const Json& json, Object& object) {
  path.clear();
  ReadRecord(json, TypeOf<Object>(), &object);
}

void DataReader::ReadComponent(const Json& json, Component& component, const std::string& file) {
  here = &component.GetObject();
  componentType = &component.GetType();
  source = file;
  path = componentType->name;
  // "enabled" is no field of the component's type, so it is read by hand here, and IsOwnMember
  // lets the strict reader accept the key. A value that cannot be read leaves the component as it
  // was.
  if (const Json* enabled = FindMember(json, "enabled")) {
    const Step step(*this, "enabled");
    if (bool value = true; Read(*enabled, value)) component.SetEnabled(value);
  }
  ReadRecord(json, *componentType, dynamic_cast<void*>(&component));
  ResolveComponent(component);
}

void DataReader::ResolveComponent(Component& component) {
  here = &component.GetObject();
  path = component.GetType().name;
  if (auto* resolvable = dynamic_cast<Resolvable*>(&component)) resolvable->Resolve(*this);
}

Tracked* DataReader::Find(std::string_view reference, const TypeInfo& type) {
  try {
    return &FindTarget(BindingText{.target = std::string(reference)}, type);
  } catch (const DanglingReference& error) {
    if (requiresReferences) Fail(error.what());
  } catch (const DataError& error) {
    Fail(error.what());
  }
  return nullptr;
}

void DataReader::Bind(Event<>& event, std::string_view binding) { Read(Json(binding), event); }

bool DataReader::IsOwnMember(const TypeInfo& type, std::string_view name) const {
  if (&type == &TypeOf<Object>()) {
    // Besides its fields, an object may hold its children, the source key that Documents adds, and
    // components, whose keys start with a capital. The mask keeps the argument of isupper from
    // being negative.
    return name == "children" || name == Documents::kSourceKey || (!name.empty() && std::isupper(name[0] & 0x7F));
  }
  return name == "note" || (name == "enabled" && &type == componentType);
}

// Deals with references that are left out or null before the base class reads what is given. A
// missing key takes the field's default if there is one. An explicit null never does: it counts as
// unset, and is a problem unless the field is optional or gaps are allowed.
bool DataReader::ReadRecord(const Json& json, const TypeInfo& type, void* record) {
  for (const FieldInfo& field : type.fields) {
    if (field.type->GetKind() == Kind::kReference && json.is_object()) {
      const Json* given = FindMember(json, field.name);
      const Step step(*this, field.name);
      if (!given && !field.defaultReference.empty()) {
        SetUnmentioned(field, record);
      } else if ((!given || given->is_null()) && !field.isOptional && requiresReferences) {
        Fail("this reference must be set");
      }
    }
  }
  return JsonReader::ReadRecord(json, type, record);
}

void DataReader::SetUnmentioned(const FieldInfo& field, void* record) {
  field.Change(record, [&](void* value) {
    try {
      ReadReference(Json(field.defaultReference), field.type->As<ReferenceType>(), value);
      return true;
    } catch (const DataError& error) {
      // A default that cannot be followed is reported only for a required reference; otherwise the
      // field is quietly left alone.
      return !field.isOptional && requiresReferences && Fail(error.what());
    }
  });
}

bool DataReader::ReadValue(const Json& json, const ValueType& type, void* value) {
  try {
    if (type.GetKind() == Kind::kReference) {
      ReadReference(json, type.As<ReferenceType>(), value);
    } else if (type.GetKind() == Kind::kEvent) {
      // A lone binding iterates as a list of one.
      for (const Json& binding : json) ReadBinding(binding, type.As<EventType>(), value);
    } else {
      return JsonReader::ReadValue(json, type, value);
    }
    return true;
  } catch (const DanglingReference& error) {
    return requiresReferences && Fail(error.what());
  } catch (const DataError& error) {
    return Fail(error.what());
  }
}

Object& DataReader::Here() const {
  // `here` is set only while components are read or resolved, so a reader that has only read
  // assets ends up here.
  if (!here) throw DataError("an asset cannot refer to an object of a scene");
  return *here;
}

void DataReader::ReadReference(const Json& json, const ReferenceType& type, void* value) {
  type.Set(value, json.is_null() ? nullptr : &FindTarget(json, type));
}

Tracked& DataReader::FindTarget(const Json& json, const ReferenceType& type) {
  if (const TypeInfo* assetType = type.AssetType()) {
    AssetStore& store = AssetStore::Get();
    // An object in place of a path describes the asset right where it is used; a string names one
    // that the store loads.
    Asset& asset = json.is_object() ? store.LoadInPlace(json, source, *assetType)
                                    : store.Load(Documents::Resolve(Text(json, "a path"), source), assetType);
    if (!type.Fits(asset)) throw DataError(fmt::format("{} is an asset of another type", asset.Path()));
    return asset;
  }
  return FollowReference(Text(json, "a reference"), Here(), roots, [&](Object& object) -> Tracked* {
    if (type.TargetId() == typeid(Object)) return &object;
    // The first component that fits wins, in the order of attachment. An object without one yields
    // null, and the search goes on past it.
    for (const auto& component : object.Components()) {
      if (type.Fits(*component)) return component.get();
    }
    return nullptr;
  });
}

Tracked& DataReader::FindTarget(const BindingText& binding, const TypeInfo& type) {
  if (binding.target.starts_with('@')) {
    return AssetStore::Get().Load(Documents::Resolve(binding.target.substr(1), source), &type);
  }
  return FollowReference(binding.target, Here(), roots, [&](Object& object) -> Tracked* {
    if (&type == &TypeOf<Object>()) return &object;
    for (const auto& component : object.Components()) {
      if (component->GetType().IsA(type)) return component.get();
    }
    return nullptr;
  });
}

void DataReader::ReadBinding(const Json& json, const EventType& eventType, void* event) {
  const BindingText binding = BindingText::Parse(Text(json, "a binding"));
  const TypeInfo* named = binding.type == "Object" ? &TypeOf<Object>() : FindType(binding.type);
  if (!named) throw DataError(fmt::format("there is no type \"{}\"", binding.type));

  const Step step(*this, binding.operation);
  Tracked& target = FindTarget(binding, *named);
  // The operation is looked up on the target's dynamic type, which may derive from the one the
  // binding names. An unregistered type falls back to the named one.
  const TypeInfo* actual = FindType(typeid(target));
  const OperationInfo& operation = Binder::FindOperation(target, actual ? *actual : *named, binding.operation);

  std::shared_ptr<void> argument;
  if (binding.argument) {
    if (!operation.argument) throw DataError(fmt::format("{} takes no argument", operation.name));
    argument = operation.argument->New();
    // ReadValue has already dealt with the failure, so the event just stays without this binding.
    if (!ReadValue(ArgumentAsJson(*binding.argument, *operation.argument), *operation.argument, argument.get())) return;
  } else if (operation.argument && operation.argument->Id() != eventType.PayloadId()) {
    throw DataError(fmt::format("{} needs an argument that this event does not give", operation.name));
  }
  Binder::Bind(eventType.Get(event), target, operation, std::move(argument));
}

}  // namespace engine
