#pragma once

#include <stdexcept>
#include <string>

#include "engine/scene/object.h"
#include "engine/scene/prefab.h"

namespace sdk::ads {

/// The prefab of one of the test ads' screens, which has a `T` on its top object.
template <class T>
class DummyTemplate {
 public:
  DummyTemplate() : prefab(engine::Assets::Load<engine::Prefab>(std::string("prefabs/") + T::kTemplate)) {}

  /// Without a parent, the copy outlasts scene loads. Throws when the template is missing or faulty.
  T& Instantiate(engine::Object* parent = nullptr) const {
    T* copy = prefab ? prefab->template Instantiate<T>(parent) : nullptr;
    if (!copy) throw std::runtime_error(std::string("The template ") + T::kTemplate + " cannot be used.");
    if (!parent) copy->GetObject().KeepAcrossScenes();
    return *copy;
  }

 private:
  engine::Ref<engine::Prefab> prefab;
};

}  // namespace sdk::ads
