/*
 * Turns the description into a new object tree, lets the caller's step adjust it, and hangs it
 * under its parent last, so that the adjustments precede the placing that wakes components.
 */
#include "engine/scene/prefab.h"

#include <nlohmann/json.hpp>

#include "engine/scene/loading/scene_builder.h"

namespace engine {

Prefab::Prefab() = default;
Prefab::~Prefab() = default;

Object* Prefab::Instantiate(Object* parent) const {
  return Build(parent, [](Object&) {});
}

Object* Prefab::Instantiate(Vec3 position, Quat rotation, Object* parent) const {
  return Build(parent, [&](Object& copy) {
    // The copy has no place yet, so the world position is converted here: under an unturned,
    // unscaled parent at x = 10, x = 12 becomes 2.
    copy.SetLocalPosition(parent ? parent->ToLocal(position) : position);
    copy.SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
  });
}

Object* Prefab::InstantiateHidden(Object* parent) const {
  return Build(parent, [](Object& copy) { copy.SetActive(false); });
}

Object* Prefab::Build(Object* parent, const std::function<void(Object&)>& prepare) const {
  SceneBuilder builder;
  Object& copy = builder.CreateCopy(*this);
  builder.Fill(Scenes::All());
  if (builder.LogProblems()) return nullptr;
  prepare(copy);
  copy.SetParent(parent ? parent : &Scenes::Active().Root(), Keep::kLocal);
  return &copy;
}

}  // namespace engine
