/*
 * Plays a preset motion on one property, as an offset from the value found there. `Resolve` picks
 * the property, `Restart` starts a tween that calls `Apply`, and `Apply` notes the resting value
 * in `rest` before its first write. `Stop` writes that value back. Where data sets a field, it
 * goes before the preset of the effect.
 */
#include "engine/motion/tween_animation.h"

#include <array>
#include <stdexcept>
#include <string_view>

namespace engine {
namespace {

struct Preset {
  std::string_view property;
  Vec3 amount;
  float seconds;
  Ease ease;
  int loops;
  Loop loop;
};

// The effect's value is the index, so the rows must keep the order of `Effect`.
const Preset& PresetOf(TweenAnimation::Effect effect) {
  static const std::array<Preset, 4> presets{{
      {"scale", Vec3(0.08f), 0.5f, Ease::InOutSine, kForever, Loop::Yoyo},
      {"position", {0, 0.25f, 0}, 0.6f, Ease::InOutSine, kForever, Loop::Yoyo},
      {"rotation", {0, 0, -360}, 4, Ease::Linear, kForever, Loop::Restart},
      {"scale", Vec3(0.2f), 0.35f, Ease::Linear, 1, Loop::Restart},
  }};
  return presets[std::size_t(effect)];
}

}  // namespace

void TweenAnimation::Describe(Type<TweenAnimation>& type) {
  type.Field("effect", &TweenAnimation::effect);
  type.Field("property", &TweenAnimation::property);
  type.Field("amount", &TweenAnimation::amount);
  type.Field("seconds", &TweenAnimation::seconds);
  type.Field("ease", &TweenAnimation::ease);
  type.Field("loops", &TweenAnimation::loops);
  type.Field("playOnEnable", &TweenAnimation::playOnEnable);
  type.Field("delay", &TweenAnimation::delay);
  type.Field("unscaled", &TweenAnimation::unscaled);
  type.Operation("Play", &TweenAnimation::Play);
  type.Operation("Restart", &TweenAnimation::Restart);
  type.Operation("Pause", &TweenAnimation::Pause);
  type.Operation("Stop", &TweenAnimation::Stop);
}

void TweenAnimation::Play() {
  if (running.IsAlive()) {
    running.Resume();
  } else {
    Restart();
  }
}

void TweenAnimation::Restart() {
  // Puts the property back first. Otherwise a restart half-way would take the displaced value for
  // the resting one, and the offsets would add up.
  Stop();
  const Preset& preset = PresetOf(effect);
  // The component is the tween's own target, so the captured `this` is not used once it is gone.
  running = tween::Drive(this, seconds.value_or(preset.seconds), [this](float progress, bool) { Apply(progress); })
                .SetEase(ease.value_or(preset.ease))
                .SetLoops(loops.value_or(preset.loops), preset.loop)
                .SetDelay(delay)
                .Unscaled(unscaled)
                .OnComplete(this, &TweenAnimation::Finish);
}

void TweenAnimation::Stop() {
  running.Kill();
  // `rest` is still empty during the delay, so stopping then writes nothing.
  if (rest && target.Exists()) target.Write(*rest);
  rest.reset();
}

void TweenAnimation::Resolve(Resolver& resolver) {
  try {
    target = AnimatedProperty(PropertyPath::Parse(property ? *property : PresetOf(effect).property), resolver);
  } catch (const std::invalid_argument& problem) {
    // `target` stays as it was, since the exception comes before the assignment.
    resolver.Refuse(problem.what());
  }
}

void TweenAnimation::OnEnable() {
  // Unless data decides, the endless effects start by themselves and a bump waits for `Play`.
  if (playOnEnable.value_or(effect != Effect::Bump)) Restart();
}

/// Once the property is back by itself, what others then make of it must not be undone by a later `Stop`.
void TweenAnimation::Finish() {
  // A bump ends where it began and clears `rest`. A pulse set to one pass ends away from it and
  // keeps it, so `Stop` can still undo the offset.
  if (target.Exists() && rest == target.Read()) rest.reset();
}

void TweenAnimation::Apply(float progress) {
  constexpr int kBumpSwings = 3;
  constexpr float kBumpElasticity = 0.5f;
  if (!target.Exists()) return;
  if (!rest) rest = target.Read();
  const float share = effect == Effect::Bump ? EvaluatePunch(progress, kBumpSwings, kBumpElasticity) : progress;
  // A bob from height 2 at progress 0.5 gives 2 + 0.25 * 0.5 = 2.125.
  target.Write(*rest + Vec4(amount.value_or(PresetOf(effect).amount), 0) * share);
}

}  // namespace engine
