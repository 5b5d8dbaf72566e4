#include "game/run/worlds/island.h"

#include "engine/motion/tween.h"
#include "engine/render/drawables/model_renderer.h"
#include "engine/scene/object.h"

namespace game {

void Island::Describe(engine::Type<Island>& type) {
  type.Field("unlockAnimationPivot", &Island::unlockAnimationPivot).Optional();
}

void Island::Lock() { SetLocked(true); }

void Island::Unlock() { SetLocked(false); }

void Island::UnlockAnimation() {
  engine::Object& pivot = unlockAnimationPivot ? *unlockAnimationPivot : GetObject();
  pivot.SetLocalScale(0);
  engine::tween::Scale(pivot, 1, 0.5f).SetEase(engine::Ease::OutBack);
  engine::tween::RotateBy(pivot, {0, 360, 0}, 1);
}

void Island::SetLocked(bool isLocked) {
  // Greyed and dimmed, with a cool cast, so that its shape still reads behind the lock.
  constexpr engine::Color kLockedTint{0.62f, 0.66f, 0.8f, 1};
  constexpr float kLockedSaturation = 0.1f;
  for (auto* renderer : GetObject().GetAllInChildren<engine::ModelRenderer>(engine::Inactive::kInclude)) {
    const engine::Material* material = renderer->GetMaterial();
    const float saturation = material ? material->saturation : 1;
    renderer->SetColor(isLocked ? kLockedTint : engine::Color::White());
    renderer->Properties().Set("saturation", isLocked ? kLockedSaturation * saturation : saturation);
  }
}

}  // namespace game
