/*
 * Registers the fields of lights and atmospheres by name, and keeps the world's `RenderScene`
 * informed of which are enabled: each adds its own address to a list when enabled and takes it out
 * when disabled.
 */
#include "engine/render/light.h"

#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace engine {

void Light::Describe(Type<Light>& type) {
  type.Field("color", &Light::color);
  type.Field("intensity", &Light::intensity);
  type.Field("ambientSky", &Light::ambientSky);
  type.Field("ambientGround", &Light::ambientGround);
  type.Field("shadowStrength", &Light::shadowStrength);
  type.Field("shadowDistance", &Light::shadowDistance);
  type.Field("cullingMask", &Light::cullingMask);
}

void Light::OnEnable() { World::System<RenderScene>().lights.push_back(this); }

// Must run before the light is destroyed, or the list would keep its address. Erasing an absent
// entry does nothing.
void Light::OnDisable() { std::erase(World::System<RenderScene>().lights, this); }

void Atmosphere::Describe(Type<Atmosphere>& type) {
  type.Field("skyTop", &Atmosphere::skyTop);
  type.Field("skyBottom", &Atmosphere::skyBottom);
  type.Field("haze", &Atmosphere::haze);
  type.Field("hazeStart", &Atmosphere::hazeStart);
  type.Field("hazeEnd", &Atmosphere::hazeEnd);
}

void Atmosphere::OnEnable() { World::System<RenderScene>().atmospheres.push_back(this); }

void Atmosphere::OnDisable() { std::erase(World::System<RenderScene>().atmospheres, this); }

}  // namespace engine
