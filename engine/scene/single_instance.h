#pragma once

#include "engine/core/log.h"
#include "engine/scene/object.h"

namespace engine {

/// Base of a component that exists once and is reached from anywhere. The first one to be created wins; a later one
/// destroys its object with a warning.
template <class T>
class SingleInstance : public Component {
 public:
  /// Null before it is created and after it is destroyed.
  static Ref<T> Instance() { return instance; }

 private:
  /// The `OnCreate` of the one that wins.
  virtual void OnCreateInstance() {}

  void OnCreate() final {
    if (instance) {
      Log::Warning("There is already an instance of {}: destroying {}.", GetType().name, GetObject().Path());
      SetEnabled(false);
      GetObject().Destroy();
      return;
    }
    instance = static_cast<T*>(this);
    OnCreateInstance();
  }

  static inline Ref<T> instance;
};

}  // namespace engine
