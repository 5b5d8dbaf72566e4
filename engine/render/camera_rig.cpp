/*
 * Moves a camera between shots in the late update: it finds the wanted shot, starts a move if that
 * is a new one, then sets pose and lens between the saved start and the shot. The shot is read
 * again on every update, so one that moves is followed during a blend and after it. MoveTo must
 * come before the blend advances, since it saves the start and resets the time.
 */
#include "engine/render/camera_rig.h"

#include "engine/core/clock.h"
#include "engine/motion/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace engine {

void CameraShot::Describe(Type<CameraShot>& type) {
  type.Field("fieldOfView", &CameraShot::fieldOfView);
  type.Field("lensShift", &CameraShot::lensShift);
}

void CameraBlends::Rule::Describe(Type<Rule>& type) {
  type.Field("from", &Rule::from);
  type.Field("to", &Rule::to);
  type.Field("seconds", &Rule::seconds);
}

void CameraBlends::Describe(Type<CameraBlends>& type) {
  type.Field("seconds", &CameraBlends::seconds);
  type.Field("ease", &CameraBlends::ease);
  type.Field("rules", &CameraBlends::rules);
}

float CameraBlends::SecondsBetween(std::string_view from, std::string_view to) const {
  for (const Rule& rule : rules) {
    // The order of the rules matters: one with both names empty hides all that follow it.
    if ((rule.from.empty() || rule.from == from) && (rule.to.empty() || rule.to == to)) return rule.seconds;
  }
  return seconds;
}

void CameraRig::StateShot::Describe(Type<StateShot>& type) {
  type.Field("state", &StateShot::state);
  type.Field("shot", &StateShot::shot);
}

void CameraRig::Describe(Type<CameraRig>& type) {
  type.Requires<Camera>();
  // Before whatever faces or follows the camera in its own late update.
  type.Order(-100);
  type.Field("animator", &CameraRig::animator).Default(".");
  type.Field("shots", &CameraRig::shots);
  type.Field("blends", &CameraRig::blends).Optional();
}

void CameraRig::OnLateUpdate() {
  CameraShot* wanted = WantedShot();
  if (!wanted) return;
  if (wanted != current) MoveTo(*wanted);

  elapsed += Clock::UnscaledDeltaTime();
  // With linear easing, 0.2 seconds into a blend of 0.8 is a quarter of the way. A cut has 0
  // seconds, is never blending, and so skips the division.
  const float progress = IsBlending() ? Evaluate(ease, elapsed / seconds) : 1;
  GetObject().SetPosition(Lerp(fromPosition, wanted->GetObject().Position(), progress));
  GetObject().SetRotation(glm::slerp(fromRotation, wanted->GetObject().Rotation(), progress));
  Camera& camera = *GetObject().Get<Camera>();
  camera.fieldOfView = Lerp(fromFieldOfView, wanted->fieldOfView, progress);
  camera.lensShift = Lerp(fromLensShift, wanted->lensShift, progress);
}

CameraShot* CameraRig::WantedShot() const {
  for (const StateShot& entry : shots) {
    if (animator && animator->CurrentState() == entry.state) return entry.shot;
  }
  // No state fits: stay with the current shot, or take the first if there is none yet. Null if
  // there are no shots either.
  return current || shots.empty() ? current : shots.front().shot;
}

void CameraRig::MoveTo(CameraShot& shot) {
  // Starts from where the camera is now, not from the old shot, so a move that interrupts another
  // does not jump.
  fromPosition = GetObject().Position();
  fromRotation = GetObject().Rotation();
  fromFieldOfView = GetObject().Get<Camera>()->fieldOfView;
  fromLensShift = GetObject().Get<Camera>()->lensShift;
  // Two zeros mean no blend, so the first shot and a rig without blends cut straight over.
  elapsed = seconds = 0;
  if (current && blends) {
    seconds = blends->SecondsBetween(current->GetObject().Name(), shot.GetObject().Name());
    ease = blends->ease;
  }
  // Set last, because the lookup above needs the name of the shot being left.
  current = &shot;
}

}  // namespace engine
