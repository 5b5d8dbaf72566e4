/*
 * Colours a menu island as locked or unlocked and plays its unlock effect through tweens.
 */
#include "game/run/worlds/island.h"

#include "engine/motion/tween.h"
#include "engine/render/drawables/model_renderer.h"
#include "engine/scene/object.h"

namespace game {

void Island::Describe(engine::Type<Island>& type) {
  type.Field("unlockAnimationPivot", &Island::unlockAnimationPivot).Optional();
}

void Island::Lock() { Tint({0.05f, 0.05f, 0.05f, 1}); }

void Island::Unlock() { Tint(engine::Color::White()); }

void Island::UnlockAnimation() {
  engine::Object& pivot = unlockAnimationPivot ? *unlockAnimationPivot : GetObject();
  // The scale starts at 0 so that the tween grows it from nothing. `OutBack` overshoots 1 before
  // settling, and the turn lasts half a second longer than the growth.
  pivot.SetLocalScale(0);
  engine::tween::Scale(pivot, 1, 0.5f).SetEase(engine::Ease::OutBack);
  engine::tween::RotateBy(pivot, {0, 360, 0}, 1);
}

void Island::Tint(engine::Color color) {
  // Inactive parts are tinted too, so one that is switched on later already matches.
  for (auto* renderer : GetObject().GetAllInChildren<engine::ModelRenderer>(engine::Inactive::kInclude)) {
    renderer->SetColor(color);
  }
}

}  // namespace game
