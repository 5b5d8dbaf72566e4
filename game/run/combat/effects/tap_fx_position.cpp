/*
 * Waits for a frame with a new press, then moves its own object to the pressed point and plays the
 * particles there.
 */
#include "game/run/combat/effects/tap_fx_position.h"

#include "engine/render/camera.h"
#include "engine/render/drawables/particle_system.h"
#include "engine/scene/input.h"
#include "engine/scene/object.h"

namespace game {
namespace {

constexpr float kDistanceFromCamera = 30;

}  // namespace

void TapFxPosition::Describe(engine::Type<TapFxPosition>& type) {
  type.Field("particleSystem", &TapFxPosition::particleSystem).Default(".");
  type.Field("camera", &TapFxPosition::camera);
}

void TapFxPosition::OnUpdate() {
  if (!engine::Input::WasPointerPressed()) return;
  // The screen point alone gives only a ray from the camera, so a depth has to go with it.
  GetObject().SetPosition(camera->ScreenToWorldPoint({engine::Input::PointerPosition(), kDistanceFromCamera}));
  particleSystem->Play();
}

}  // namespace game
