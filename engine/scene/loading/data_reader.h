#pragma once

#include <string>
#include <vector>

#include "engine/data/json_mapping.h"
#include "engine/scene/asset.h"
#include "engine/scene/loading/binder.h"
#include "engine/scene/object.h"
#include "engine/scene/resolver.h"

namespace engine {

/// The strict reader of scenes, prefabs and tables: it adds references, assets and bindings to plain JSON values.
class DataReader final : public JsonReader, private Resolver {
 public:
  DataReader() : JsonReader({.strict = true, .typeKey = "type"}) {}

  void ReadAsset(const Json& json, const TypeInfo& type, Asset& asset, const std::string& file);
  /// Reads the object's own keys, and leaves its components and children alone.
  void ReadObject(const Json& json, Object& object);
  void ReadComponent(const Json& json, Component& component, const std::string& file);
  /// The last step of `ReadComponent`. Does nothing for a component that is not `Resolvable`.
  void ResolveComponent(Component& component);

  bool ReadValue(const Json& json, const ValueType& type, void* value) override;
  bool ReadRecord(const Json& json, const TypeInfo& type, void* record) override;

  /// The roots that references search: that of the tree being read, then those of the others.
  std::vector<Object*> roots;
  /// Off for a prefab that is checked alone although other files complete it.
  bool requiresReferences = true;

 private:
  bool IsOwnMember(const TypeInfo& type, std::string_view name) const override;

  Tracked* Find(std::string_view reference, const TypeInfo& type) override;
  void Bind(Event<>& event, std::string_view binding) override;
  void Refuse(std::string_view problem) override { Fail(problem); }

  void ReadReference(const Json& json, const ReferenceType& type, void* value);
  Tracked& FindTarget(const Json& json, const ReferenceType& type);
  void SetUnmentioned(const FieldInfo& field, void* record);
  void ReadBinding(const Json& json, const EventType& eventType, void* event);
  Tracked& FindTarget(const BindingText& binding, const TypeInfo& type);
  Object& Here() const;

  Object* here = nullptr;
  const TypeInfo* componentType = nullptr;
  std::string source;
};

}  // namespace engine
