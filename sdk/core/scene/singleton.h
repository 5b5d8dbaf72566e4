#pragma once

#include "engine/scene/scene.h"

namespace sdk {

/// Base of a component that is reached from anywhere, and found or made on first use. Unlike `engine::SingleInstance`
/// it does nothing about duplicates. Main thread only.
template <class T>
class Singleton : public engine::Component {
 public:
  /// The first active `T` of the open scenes; without one, a new one on an object of its own.
  static engine::Ref<T> Instance() {
    if (!m_instance) m_instance = engine::FindComponent<T>();
    if (!m_instance) m_instance = &engine::Object::Create(engine::TypeOf<T>().name).template Add<T>();
    return m_instance;
  }

 private:
  static inline engine::Ref<T> m_instance;
};

}  // namespace sdk
