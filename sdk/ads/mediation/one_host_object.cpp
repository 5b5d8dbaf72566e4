/*
 * Holds the parts of the single-instance components that need no type parameter: the names and
 * paths used for objects and errors, the application hooks, and the count that decides whether an
 * object stays under its parent. The quit flag is one global value for all these types, so the
 * first quit hook to run stops every `Instance()` from giving out an object.
 */
#include "sdk/ads/mediation/one_host_object.h"

#include <fmt/format.h>

#include "engine/core/application.h"
#include "engine/scene/scene.h"

namespace sdk::ads {
namespace {

struct HostObjectsState {
  bool IsAppQuitting = false;
};

}  // namespace

SingletonAlreadyExistsException::SingletonAlreadyExistsException(std::string_view typeName,
                                                                 const engine::Object& hostObject)
    : SdkException(
          "Pelko.Sdk.MediationMax.SingletonAlreadyExistsException",
          fmt::format("Singleton of type {} already exists. Destroying \"{}\"", typeName, PathOf(hostObject))) {}

std::string SingletonAlreadyExistsException::PathOf(const engine::Object& hostObject) {
  return hostObject.GetScene().Name() + '/' + hostObject.Path();
}

void OneHostObject<>::Describe(engine::Type<OneHostObject>& type) { type.Order(-100); }

bool OneHostObject<>::IsAppQuitting() { return engine::Global<HostObjectsState>().IsAppQuitting; }

void OneHostObject<>::OnApplicationQuit() { engine::Global<HostObjectsState>().IsAppQuitting = true; }

void OneHostObject<>::ListenToApplication() {
  // The lambdas call the virtual hooks, so an override in a derived class is what runs.
  engine::Application::OnPause().Subscribe(this, [this](bool pauseStatus) { OnApplicationPause(pauseStatus); });
  engine::Application::OnFocus().Subscribe(this, [this](bool hasFocus) { OnApplicationFocus(hasFocus); });
  engine::Application::OnQuit().Subscribe(this, [this] { OnApplicationQuit(); });
}

std::string_view OneHostObject<>::FullNameOf(const engine::TypeInfo& type) { return type.name; }

std::string_view OneHostObject<>::SimpleNameOf(const engine::TypeInfo& type) {
  const std::string_view full = type.name;
  // "Sdk.Outer+Inner" gives "Inner". Without a separator, `find_last_of` returns `npos`, which
  // wraps to 0 when 1 is added, so the whole name is kept.
  return full.substr(full.find_last_of(".+") + 1);
}

int OneHostObject<>::CountOnAndAbove(const engine::Object& object) {
  int count = 0;
  for (const engine::Object* on = &object; on; on = on->Parent()) {
    // The cast matches a `OneHostObject<T>` of any `T`. A component alone on its object counts 1.
    // With another on its parent the count is 2, and `KeepAcrossScenes` leaves the object where it
    // is.
    for (const auto& component : on->Components()) count += dynamic_cast<const OneHostObject*>(component.get()) ? 1 : 0;
  }
  return count;
}

}  // namespace sdk::ads
