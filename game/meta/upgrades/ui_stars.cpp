/*
 * Shows or hides a badge of stars and, when asked, flies the stars in one after another.
 */
#include "game/meta/upgrades/ui_stars.h"

#include "engine/motion/tween.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/tweens.h"

namespace game {
namespace {

namespace tween = engine::tween;

constexpr float kFlightSeconds = 0.5f;
constexpr float kSecondsBetweenStars = 0.15f;

void FlyIn(engine::ui::Image& star, float delay) {
  engine::Object& object = star.GetObject();
  // An earlier flight must end first, or two sequences would drive the same star.
  tween::Kill(star);
  star.SetAlpha(0);
  object.SetLocalScale(3);
  // RotateBy is relative, so three full turns from zero end upright.
  object.SetLocalRotation(engine::kNoRotation);
  engine::Sequence(star)
      .AppendInterval(delay)
      .Append(tween::Scale(object, 1, kFlightSeconds).SetEase(engine::Ease::InCirc))
      .Join(tween::RotateBy(object, {0, 0, 1080}, kFlightSeconds))
      .Join(tween::Fade(&star, 1, kFlightSeconds))
      .Append(tween::PunchScale(object, engine::Vec3(1.5f), 0.35f, 1, 1));
}

}  // namespace

void UIStars::Describe(engine::Type<UIStars>& type) { type.Field("stars", &UIStars::stars); }

void UIStars::Display(bool show, bool animate) {
  GetObject().SetActive(show);
  if (!show || !animate) return;
  float delay = 0;
  for (engine::ui::Image* star : stars) {
    FlyIn(*star, delay);
    // Starts are 0, 0.15 and 0.3 seconds and so on, so the half-second flights overlap.
    delay += kSecondsBetweenStars;
  }
}

}  // namespace game
