#pragma once

#include <string>
#include <string_view>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/object.h"
#include "sdk/foundation/sdk_exception.h"

namespace sdk::ads {

/// A second component of a type of which one may exist. The message names the type and the path of the object that
/// is destroyed: its scene, then every object from the top of the scene down to it.
class SingletonAlreadyExistsException : public SdkException {
 public:
  SingletonAlreadyExistsException(std::string_view typeName, const engine::Object& hostObject);

  /// "Main/Services/Broadcaster" for an object Broadcaster under a top object Services of the scene Main.
  static std::string PathOf(const engine::Object& hostObject);
};

template <class T = void>
class OneHostObject;

/// The part of every `OneHostObject<T>` that does not depend on `T`. Its hooks run before those of ordinary components.
/// Main thread only.
template <>
class OneHostObject<void> : public engine::Component {
 public:
  static void Describe(engine::Type<OneHostObject>& type);

  /// Set when the application quits, and false again only in the next app. From then on no instance is given out.
  static bool IsAppQuitting();

 protected:
  OneHostObject() = default;

  /// Every `OneHostObject` sets `IsAppQuitting`; an override calls this first.
  virtual void OnApplicationQuit();
  virtual void OnApplicationPause(bool) {}
  virtual void OnApplicationFocus(bool) {}

  /// Connects the three application hooks above to the engine, for the life of this component.
  void ListenToApplication();
  /// The full and the simple name of a type that is registered with the engine.
  static std::string_view FullNameOf(const engine::TypeInfo& type);
  static std::string_view SimpleNameOf(const engine::TypeInfo& type);
  /// How many `OneHostObject` components `object` and the objects above it carry.
  static int CountOnAndAbove(const engine::Object& object);
};

/// A component of which one exists, on an object of its own that outlives scene loads, made on first use. `T` is the
/// derived class itself. A second one destroys its object and fails with `SingletonAlreadyExistsException`; since the
/// engine's creation hook lets no exception out, that failure is logged as an error there.
template <class T>
class OneHostObject : public OneHostObject<> {
 public:
  /// Null once the application quits. Otherwise the registered instance; without one, a new object named after
  /// `T` with a `T` on it.
  static T* Instance() {
    if (IsAppQuitting()) return nullptr;
    if (!Registered()) engine::Object::Create(std::string(SimpleNameOf(engine::TypeOf<T>()))).template Add<T>();
    return Registered().Get();
  }

  /// On creation: registers this component, or, when another one is registered, destroys this one's object and
  /// throws.
  void Initialize() {
    if (Registered() && Registered().Get() != static_cast<T*>(this)) {
      GetObject().Destroy();
      throw SingletonAlreadyExistsException(FullNameOf(GetType()), GetObject());
    }
    KeepAcrossScenes();
    Registered() = static_cast<T*>(this);
  }

 protected:
  /// Makes the object outlive scene loads. It leaves its parent unless an object above it is another
  /// `OneHostObject`'s, whose object it then follows.
  void KeepAcrossScenes() {
    engine::Object& host = GetObject();
    if (CountOnAndAbove(host) <= 1 || !host.Parent()) host.KeepAcrossScenes();
  }

 private:
  struct Registration {
    engine::Ref<T> _instance;
  };
  static engine::Ref<T>& Registered() { return engine::Global<Registration>()._instance; }

  void OnCreate() override {
    try {
      Initialize();
    } catch (const SingletonAlreadyExistsException& failure) {
      SetEnabled(false);
      engine::Log::Error("{}: {}", failure.TypeName(), failure.what());
      return;
    }
    ListenToApplication();
  }

  void OnDestroy() override {
    if (Registered().Get() == static_cast<T*>(this)) Registered() = nullptr;
  }
};

}  // namespace sdk::ads
