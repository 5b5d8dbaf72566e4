/*
 * Sets the rotation of world objects each frame, either from the main camera's position or from
 * one shared rotation.
 */
#include "game/shell/widgets/facing.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/game_references.h"

namespace game {

void SimpleBillboard::OnLateUpdate() {
  const engine::Camera* camera = engine::Camera::Main();
  if (!camera) return;
  engine::Object& object = GetObject();
  const engine::Vec3 angles = engine::ToEuler(engine::LookRotation(camera->GetObject().Position() - object.Position()));
  // Takes only x and z from the look rotation; y stays at 180 degrees wherever the camera is.
  object.SetRotation(engine::FromEuler({angles.x, 180, angles.z}));
}

void LookAtCamera::OnUpdate() { GetObject().SetRotation(engine::FromEuler(References().UIRotation)); }

}  // namespace game
