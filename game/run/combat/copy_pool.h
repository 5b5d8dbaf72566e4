#pragma once

#include <concepts>
#include <cstddef>
#include <vector>

#include "engine/scene/prefab.h"

namespace game {

/// A limited number of copies of one prefab. A copy is in use while it is shown, so hiding it gives it back.
/// Copies are made when they are first needed: a pool costs nothing at the start, and nothing once it has grown.
/// `T` is `engine::Object`, or a component of the prefab's top object.
template <class T = engine::Object>
class CopyPool {
 public:
  explicit CopyPool(std::size_t capacity) : capacity(capacity) {}

  /// The first hidden copy, for the caller to place and show. Null when all are in use.
  T* FirstHidden(const engine::Prefab& prefab, engine::Object& parent) {
    for (const Copy& copy : copies) {
      if (!copy.object->IsActiveSelf()) return copy.item;
    }
    engine::Object* object = copies.size() < capacity ? prefab.InstantiateHidden(&parent) : nullptr;
    if (!object) return nullptr;
    if constexpr (std::same_as<T, engine::Object>) {
      return copies.emplace_back(Copy{object, object}).item;
    } else {
      return copies.emplace_back(Copy{object, object->Get<T>()}).item;
    }
  }

  void HideAll() {
    for (const Copy& copy : copies) copy.object->SetActive(false);
  }

 private:
  struct Copy {
    engine::Ref<engine::Object> object;
    engine::Ref<T> item;
  };

  std::size_t capacity;
  std::vector<Copy> copies;
};

}  // namespace game
