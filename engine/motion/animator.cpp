/*
 * Moves each layer's playhead on in every frame, raises the events it passes, takes at most one
 * transition per layer, and then samples the current states into a `Pose` that is applied to the
 * objects. Event handlers may call back into the animator, so `jumps` counts changes from outside
 * and lets a running update notice that its state is no longer current. `Resolve` sizes the
 * parameters, playheads and calls to match the controller, whose indices are used on them
 * directly.
 */
#include "engine/motion/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Frame times that should add up to a key's time may fall short of it by their rounding.
constexpr double kSlack = 1e-5;

}  // namespace

// Updates the enabled animators from a single subscription to the animation phase.
class Animator::System final : public Tracked {
 public:
  System() {
    World::On(Phase::kAnimation).Subscribe(this, [this] { live.ForEach([](Animator& each) { each.Update(); }); });
  }

  LiveList<Animator> live;
};

void Animator::Describe(Type<Animator>& type) {
  type.Field("controller", &Animator::controller).Optional();
  type.Field("speed", &Animator::speed);
  type.Field("unscaled", &Animator::unscaled);
  // Data gives only a state's name here, so this plays on layer 0.
  type.Operation("Play", [](Animator& self, std::string_view state) { self.Play(state); });
  type.Operation("SetTrigger", &Animator::SetTrigger);
  type.Operation("SetTrue", [](Animator& self, std::string_view name) { self.SetBool(name, true); });
  type.Operation("SetFalse", [](Animator& self, std::string_view name) { self.SetBool(name, false); });
}

// The reset must come first, while the pose and parameters still belong to the old controller.
// Resolving again then fits them to the new one, or empties them for null.
void Animator::SetController(AnimationController* value) {
  if (value == controller) return;
  Reset();
  controller = value;
  ResolveAgain(*this);
}

void Animator::SetFloat(std::string_view name, float value) {
  if (!controller) return;
  if (const std::optional<std::size_t> index = controller->FindParameter(name)) {
    parameters[*index] = value;
  } else {
    Log::Warning("{}: the animator has no parameter \"{}\"", GetObject().Path(), name);
  }
}

// An unknown name gives 0 without a warning, unlike in `SetFloat`.
float Animator::GetFloat(std::string_view name) const {
  const std::optional<std::size_t> index = controller ? controller->FindParameter(name) : std::nullopt;
  return index ? parameters[*index] : 0;
}

void Animator::Play(std::string_view state, int layer) {
  if (!controller) return;
  const auto index = HasLayer(layer) ? controller->Layers()[layer].FindState(state) : std::nullopt;
  if (!index) {
    Log::Warning("{}: the animator has no state \"{}\" on layer {}", GetObject().Path(), state, layer);
    return;
  }
  Enter(layer, *index, 0);
  // Tells `MakeDueCalls`, if this was called from one of its events, to stop working on the state
  // that was left.
  ++jumps;
}

std::string_view Animator::CurrentState(int layer) const {
  return HasLayer(layer) ? std::string_view(StateOf(layer).name) : std::string_view();
}

void Animator::Reset() {
  Rewind();
  pose.Apply(0);
}

void Animator::OnEnable() { World::System<System>().live.Add(*this); }

// Rewinds here and not in `OnEnable`, so that what is set or played while it is off survives until
// the start. The pose is not applied, which leaves the objects as they are.
void Animator::OnDisable() {
  World::System<System>().live.Remove(*this);
  Rewind();
}

// The sizes have to be right before `Rewind`, which reads an initial value from the controller for
// each parameter.
void Animator::Resolve(Resolver& resolver) {
  parameters.resize(controller ? controller->Parameters().size() : 0);
  playheads.resize(controller ? controller->Layers().size() : 0);
  pose.Bind(controller ? controller->Properties() : std::span<const PropertyPath>(), resolver);
  Rewind();

  calls.clear();
  if (!controller) return;
  // One event for each binding, in the same order, so that `TimedCall::binding` is an index into
  // `calls`.
  for (const std::string& binding : controller->Bindings()) resolver.Bind(calls.emplace_back(), binding);
}

void Animator::Rewind() {
  ++jumps;
  pose.Cut();
  if (!controller) return;
  std::ranges::fill(playheads, Playhead());
  for (std::size_t i = 0; i < parameters.size(); ++i) parameters[i] = controller->Parameters()[i].initial;
}

void Animator::Update() {
  if (!controller) return;
  pose.CaptureRest();
  const float seconds = (unscaled ? Clock::UnscaledDeltaTime() : Clock::DeltaTime()) * std::max(speed, 0.0f);
  // An event may disable the animator, so `IsLive` is asked again before each layer and once more
  // before sampling.
  for (std::size_t layer = 0; IsLive() && layer < playheads.size(); ++layer) Advance(layer, seconds);
  if (!IsLive()) return;

  for (std::size_t layer = 0; layer < playheads.size(); ++layer) {
    const State& state = StateOf(layer);
    // At 0.999995 of a state of length 1, the slack gives 1.000005. A loop then shows its start,
    // and a state that does not loop is held at exactly 1.
    const double time = playheads[layer].time + kSlack;
    pose.Sample(state.tracks,
                float(state.loops ? std::fmod(time, state.length) : std::min<double>(time, state.length)));
  }
  pose.Apply(seconds);
}

void Animator::Advance(std::size_t layer, float seconds) {
  const State& state = StateOf(layer);
  const float pace = state.speed * (state.speedParameter ? parameters[*state.speedParameter] : 1);
  // A negative pace counts as 0, so the playhead does not run back behind calls already made.
  playheads[layer].time += seconds * std::max(pace, 0.0f);
  // Calls come before the transition, so an event at the very end of a state is still raised.
  // Those at the start of the new state follow in the same frame. If a call has changed the
  // course, no transition is tried.
  if (MakeDueCalls(layer) && TakeTransition(layer)) MakeDueCalls(layer);
}

bool Animator::HasLayer(int layer) const { return controller && layer >= 0 && layer < std::ssize(playheads); }

const Animator::State& Animator::StateOf(std::size_t layer) const {
  return controller->Layers()[layer].states[playheads[layer].state];
}

// `callsMade` runs on over the loops. With calls at 0.2 and 0.7 in a loop of length 1, a count of
// 3 means pass 1 and the second call, due at 1.7. A long frame makes the calls of several loops in
// turn.
bool Animator::MakeDueCalls(std::size_t layer) {
  const State& state = StateOf(layer);
  const std::uint32_t jumpsBefore = jumps;
  while (jumps == jumpsBefore) {
    Playhead& playhead = playheads[layer];
    if (state.calls.empty()) return true;
    const std::size_t pass = playhead.callsMade / state.calls.size();
    const AnimationController::TimedCall& call = state.calls[playhead.callsMade % state.calls.size()];
    if ((pass > 0 && !state.loops) || double(pass) * state.length + call.time > playhead.time + kSlack) return true;
    // Counted before the event is raised, because a handler may play a state, and the count would
    // then go to the new playhead.
    ++playhead.callsMade;
    calls[call.binding].Raise();
  }
  return false;
}

bool Animator::TakeTransition(std::size_t layer) {
  for (const Transition& transition : controller->Layers()[layer].transitions) {
    if (!IsOpen(transition, layer)) continue;
    for (const Condition& condition : transition.conditions) {
      // Only the triggers of the transition taken are used up. Parameters are shared, so later
      // layers no longer see them in this frame.
      if (IsTrigger(condition)) parameters[condition.parameter] = 0;
    }
    Enter(layer, transition.to, transition.blend);
    return true;
  }
  return false;
}

bool Animator::IsOpen(const Transition& transition, std::size_t layer) const {
  const Playhead& playhead = playheads[layer];
  if (transition.from && transition.from != playhead.state) return false;

  bool hasTrigger = false;
  for (const Condition& condition : transition.conditions) {
    const float value = parameters[condition.parameter];
    // A value equal to the threshold satisfies neither direction.
    if (!(condition.isAbove ? value > condition.threshold : value < condition.threshold)) return false;
    hasTrigger |= IsTrigger(condition);
  }
  // A bool that stays set would start the state over in every frame.
  if (!transition.from && transition.to == playhead.state && !hasTrigger) return false;
  // The time runs on over loops, so an exit time of 2.5 in a loop of length 2 means 5 seconds
  // after entering.
  return playhead.time + kSlack >= transition.exitTime * StateOf(layer).length;
}

bool Animator::IsTrigger(const Condition& condition) const {
  return controller->Parameters()[condition.parameter].isTrigger;
}

// The blend is started for the tracks of both states, since either may animate properties that the
// other lacks. The playhead has to change in between, as `StateOf` follows it, and its time and
// count of calls go back to 0.
void Animator::Enter(std::size_t layer, std::size_t state, float blend) {
  pose.StartBlend(StateOf(layer).tracks, blend);
  playheads[layer] = {state};
  pose.StartBlend(StateOf(layer).tracks, blend);
}

}  // namespace engine
