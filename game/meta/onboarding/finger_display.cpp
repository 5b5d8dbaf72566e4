/*
 * Moves a finger image after the pointer and swaps its sprite on press and release. It starts with
 * the `NONE` look, which the first press replaces.
 */
#include "game/meta/onboarding/finger_display.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/input.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/image.h"
#include "game/shell/widgets/canvas_positioning_extensions.h"

namespace game {

void FingerDisplay::Describe(engine::Type<FingerDisplay>& type) {
  type.Field("fingerTextures", &FingerDisplay::fingerTextures).Optional();
  type.Field("fingerImage", &FingerDisplay::fingerImage).Default(".");
  type.Field("scale", &FingerDisplay::scale);
  type.Field("lerp", &FingerDisplay::lerp);
}

void FingerDisplay::Show(TYPE look) {
  // The look is the index, so the order of `fingerTextures` must follow that of `TYPE`.
  engine::Sprite* sprite = fingerTextures[static_cast<std::size_t>(look)];
  fingerImage->SetSprite(sprite);
  fingerImage->SetEnabled(sprite != nullptr);
}

void FingerDisplay::OnCreate() {
  canvas = GetObject().GetInParents<engine::ui::Canvas>();
  GetObject().SetLocalScale(scale);
  Show(TYPE::NONE);
}

void FingerDisplay::OnUpdate() {
  if (engine::Input::WasPointerPressed()) Show(TYPE::PRESS);
  // Comes second, so that a press and release within one frame end in the normal look.
  if (engine::Input::WasPointerReleased()) Show(TYPE::NORMAL);

  if (!canvas) return;
  const engine::Vec3 pointer =
      CanvasPositioningExtensions::ScreenToCanvasPosition(*canvas, engine::Input::PointerPosition());
  // At 60 frames a second and a `lerp` of 4.5 this is 0.075 of the remaining distance; the clamp
  // keeps a frame longer than about 0.22 s from overshooting.
  const float share = std::clamp(engine::Clock::DeltaTime() * lerp, 0.0f, 1.0f);
  GetObject().SetLocalPosition(engine::Lerp(GetObject().LocalPosition(), pointer, share));
}

}  // namespace game
