/*
 * Enters the renderer's component and asset types in the type registry, each under a string that
 * equals its class name, through one function that keeps no state of its own.
 */
#include "engine/render/module.h"

#include "engine/render/assets/material.h"
#include "engine/render/assets/model.h"
#include "engine/render/assets/sprite.h"
#include "engine/render/camera.h"
#include "engine/render/camera_rig.h"
#include "engine/render/drawables/model_renderer.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/render/drawables/sprite_renderer.h"
#include "engine/render/drawables/trail_renderer.h"
#include "engine/render/light.h"

namespace engine {

void RegisterRenderTypes() {
  // The calls are ordered by name, so Camera comes before CameraBlends. The string is a literal
  // and does not follow when a class is renamed.
  RegisterType<Atmosphere>("Atmosphere");
  RegisterType<Camera>("Camera");
  RegisterType<CameraBlends>("CameraBlends");
  RegisterType<CameraRig>("CameraRig");
  RegisterType<CameraShot>("CameraShot");
  RegisterType<Light>("Light");
  RegisterType<Material>("Material");
  RegisterType<Model>("Model");
  RegisterType<ModelRenderer>("ModelRenderer");
  RegisterType<ParticleSystem>("ParticleSystem");
  RegisterType<Sprite>("Sprite");
  RegisterType<SpriteRenderer>("SpriteRenderer");
  RegisterType<TrailRenderer>("TrailRenderer");
}

}  // namespace engine
