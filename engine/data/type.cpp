/*
 * Builds and queries the run-time descriptions of classes, and keeps the registry through which
 * files find a class by name. Descriptions live in one process-wide store, while the registry only
 * points to them, so a type can be described without being registered. Inheriting copies a base's
 * fields and operations into the derived description, wrapped so that they accept the derived
 * object's address. Each of the two stores has its own mutex, held just for the access itself.
 */
#include "engine/data/type.h"

#include <algorithm>
#include <deque>
#include <mutex>
#include <typeindex>
#include <unordered_map>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

/// The descriptions, which are built from code and so are the same for every app. Never destroyed: objects with
/// static storage may need them to the very end.
struct Descriptions {
  std::mutex mutex;
  // A deque, because adding at the end leaves existing elements where they are, and references to
  // descriptions are kept for good.
  std::deque<TypeInfo> all;
};

Descriptions& TheDescriptions() {
  static Descriptions& descriptions = *new Descriptions;
  return descriptions;
}

/// The types that files of the running app may name.
struct Registry {
  std::mutex mutex;
  std::vector<const TypeInfo*> registered;
  // The keys view the `name` inside each description, so that name must not change while the entry
  // exists.
  std::unordered_map<std::string_view, const TypeInfo*> byName;
  std::unordered_map<std::type_index, const TypeInfo*> byId;
};

Registry& TheRegistry() { return Global<Registry>(); }

template <class Map>
const TypeInfo* Lookup(const Map& map, const typename Map::key_type& key) {
  const std::lock_guard lock(TheRegistry().mutex);
  const auto found = map.find(key);
  return found == map.end() ? nullptr : found->second;
}

/// From the back, so that a class's own entry hides that of a base.
template <class Entry>
const Entry* FindNamed(const std::vector<Entry>& entries, std::string_view name) {
  const auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const Entry& e) { return e.name == name; });
  return found == entries.rend() ? nullptr : &*found;
}

// The copied accessors expect the address of the base part, which can differ from that of the
// whole object, so each call converts the record first.
FieldInfo ThroughCast(FieldInfo field, void* (*cast)(void*)) {
  if (field.locate) {
    field.locate = [cast, locate = field.locate](void* record) { return locate(cast(record)); };
  } else {
    field.get = [cast, get = field.get](const void* record, void* value) {
      get(cast(const_cast<void*>(record)), value);
    };
    field.set = [cast, set = field.set](void* record, void* value) { set(cast(record), value); };
  }
  return field;
}

}  // namespace

FieldInfo& FieldInfo::Optional() {
  isOptional = true;
  return *this;
}

FieldInfo& FieldInfo::Default(std::string_view reference) {
  defaultReference = reference;
  return *this;
}

FieldInfo& FieldInfo::Mark(std::any mark) {
  marks.all.push_back(std::move(mark));
  return *this;
}

void FieldInfo::Read(const void* record, const std::function<void(const void*)>& read) const {
  Change(const_cast<void*>(record), [&](void* value) {
    read(value);
    // False keeps a property's setter from running, so reading has no side effect through it.
    return false;
  });
}

void FieldInfo::Change(void* record, const std::function<bool(void*)>& change) const {
  if (locate) {
    change(locate(record));
    return;
  }
  // A property has no address to hand out, so `change` works on a temporary that is stored back
  // only on request.
  const std::shared_ptr<void> value = type->New();
  get(record, value.get());
  if (change(value.get())) set(record, value.get());
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const { return FindNamed(fields, fieldName); }

const OperationInfo* TypeInfo::FindOperation(std::string_view operationName) const {
  return FindNamed(operations, operationName);
}

bool TypeInfo::IsA(const TypeInfo& other) const {
  return this == &other || std::ranges::any_of(bases, [&](const BaseInfo& base) { return base.type->IsA(other); });
}

void* TypeInfo::Cast(void* record, const TypeInfo& base) const {
  if (this == &base) return record;
  for (const BaseInfo& direct : bases) {
    // Goes one base at a time, since each step may shift the address. With D listing A and B, and
    // B listing C, a cast from D to C skips A, converts to B, then lets B convert to C.
    if (direct.type->IsA(base)) return direct.type->Cast(direct.cast(record), base);
  }
  return nullptr;
}

void TypeInfo::Inherit(BaseInfo base) {
  bases.push_back(base);
  // Copies what the base holds now. Lookup runs from the back, so a class's own field hides an
  // inherited one of the same name only if it is added after this call.
  for (const FieldInfo& field : base.type->fields) fields.push_back(ThroughCast(field, base.cast));
  for (OperationInfo operation : base.type->operations) {
    operation.call = [cast = base.cast, call = operation.call](void* record, const void* argument) {
      call(cast(record), argument);
    };
    operations.push_back(std::move(operation));
  }
  companions.insert(companions.end(), base.type->companions.begin(), base.type->companions.end());
  // Zero counts as unset: with bases of order 0, 5 and 3, in that sequence, the result is 5.
  if (order == 0) order = base.type->order;
  if (!afterRead && base.type->afterRead) {
    afterRead = [base](void* record) { base.type->afterRead(base.cast(record)); };
  }
}

TypeInfo& detail::NewTypeInfo(const std::type_info& id) {
  const std::lock_guard lock(TheDescriptions().mutex);
  TypeInfo& info = TheDescriptions().all.emplace_back();
  info.id = &id;
  return info;
}

void detail::Register(TypeInfo& info, std::string_view name) {
  // Both lookups lock the registry's mutex themselves, so they must come before the lock below.
  if (FindType(*info.id)) return;
  if (FindType(name)) {
    Log::Error("Two types are registered as {}.", name);
    return;
  }
  Registry& registry = TheRegistry();
  const std::lock_guard lock(registry.mutex);
  info.name = name;
  registry.registered.push_back(&info);
  registry.byName[info.name] = &info;
  registry.byId[*info.id] = &info;
}

const TypeInfo* FindType(std::string_view name) { return Lookup(TheRegistry().byName, name); }

const TypeInfo* FindType(const std::type_info& id) { return Lookup(TheRegistry().byId, id); }

std::vector<const TypeInfo*> RegisteredTypes() {
  const std::lock_guard lock(TheRegistry().mutex);
  return TheRegistry().registered;
}

}  // namespace engine
