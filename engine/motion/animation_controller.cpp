/*
 * Turns the states, transitions and layers that data describes by name into vectors that refer to
 * each other by index. Loading fills a `Source` through the described properties, then `OnLoad`
 * hands it to the `Compiler`, which appends to the controller's own vectors and throws at the
 * first mistake. Names are looked up among what has been compiled so far, so parameters come
 * before layers, and a layer's states before its transitions. Properties and bindings are
 * collected on the way, as tracks and events mention them.
 */
#include "engine/motion/animation_controller.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/number_text.h"
#include "engine/core/ordered_map.h"
#include "engine/core/text.h"
#include "engine/data/json_mapping.h"
#include "engine/motion/key_reader.h"

namespace engine {
namespace {

// A state as data gives it, with parameters and other states still by name. `MakeState` turns it
// into a `State`, except for `next`, which `MakeLayer` turns into a transition.
struct StateSource {
  static void Describe(Type<StateSource>& type) {
    type.Field("length", &StateSource::length);
    type.Field("loop", &StateSource::loop);
    type.Field("speed", &StateSource::speed);
    type.Field("speedParameter", &StateSource::speedParameter);
    type.Field("next", &StateSource::next);
    type.Field("ease", &StateSource::ease);
    type.Field("tracks", &StateSource::tracks);
    type.Field("events", &StateSource::events);
  }

  // When left out, the last key or event decides the length.
  std::optional<float> length;
  bool loop = false;
  float speed = 1;
  std::string speedParameter;
  std::string next;
  // Handed to `ReadKeys` for the state's tracks, except those of switches, which get `Ease::Step`.
  Ease ease = Ease::Linear;
  OrderedMap<std::string, Json> tracks;
  std::vector<Json> events;
};

struct TransitionSource {
  static void Describe(Type<TransitionSource>& type) {
    type.Field("from", &TransitionSource::from);
    type.Field("to", &TransitionSource::to);
    type.Field("when", &TransitionSource::when);
    type.Field("exitTime", &TransitionSource::exitTime);
    type.Field("blend", &TransitionSource::blend);
  }

  // Empty stands for any state of the layer.
  std::string from;
  std::string to;
  std::vector<std::string> when{};
  float exitTime = 0;
  float blend = 0;
};

struct LayerSource {
  static void Describe(Type<LayerSource>& type) {
    type.Field("states", &LayerSource::states);
    type.Field("transitions", &LayerSource::transitions);
  }

  OrderedMap<std::string, StateSource> states;
  std::vector<TransitionSource> transitions;
};

[[noreturn]] void Refuse(std::string_view name, std::string_view problem) {
  throw std::invalid_argument(fmt::format("\"{}\" {}", name, problem));
}

// The first match wins when a name occurs twice.
template <class T>
std::optional<std::size_t> IndexOfName(const std::vector<T>& items, std::string_view name) {
  const auto found = std::ranges::find(items, name, &T::name);
  return found == items.end() ? std::nullopt : std::optional<std::size_t>(found - items.begin());
}

/// The index of `item`, which is added if it is new.
template <class T>
std::size_t Intern(std::vector<T>& items, const T& item) {
  // When nothing is found this equals the size, which is just the index that the new item gets
  // from `push_back`.
  const std::size_t index = std::find(items.begin(), items.end(), item) - items.begin();
  if (index == items.size()) items.push_back(item);
  return index;
}

/// Takes an ending such as ".y" or ".a" off a track's name.
std::optional<int> CutAxis(std::string_view& name) {
  // The shortest name with an axis has three characters, one before the dot. An ending such as
  // ".alpha" is left alone, since the dot must be second to last.
  if (name.size() < 3 || name[name.size() - 2] != '.') return std::nullopt;
  const std::size_t letter = std::string_view("xyzwrgba").find(name.back());
  if (letter == name.npos) return std::nullopt;
  name.remove_suffix(2);
  // Both spellings share the four axes: 'y' is at 1 and 'g' at 5, and both give axis 1.
  return int(letter % 4);
}

}  // namespace

struct AnimationController::Source {
  OrderedMap<std::string, Json> parameters;
  LayerSource base;
  std::vector<LayerSource> layers;
};

/// Throws `std::invalid_argument` at the first thing that is wrong.
class AnimationController::Compiler {
 public:
  explicit Compiler(AnimationController& controller) : controller(controller) {}

  // The base layer goes first and so becomes layer 0, the default of `Animator::Play`. The further
  // layers follow from 1.
  void Compile(const Source& source) {
    for (const auto& [name, value] : source.parameters) controller.parameters.push_back(MakeParameter(name, value));
    controller.layers.push_back(MakeLayer(source.base));
    for (const LayerSource& layer : source.layers) controller.layers.push_back(MakeLayer(layer));
  }

 private:
  // A trigger starts at 0, like a bool that is false. The comparison with "trigger" has to come
  // before the check for a number, which would refuse the text.
  static Parameter MakeParameter(const std::string& name, const Json& value) {
    if (value == "trigger") return {name, 0, true};
    if (value.is_boolean()) return {name, value.get<bool>() ? 1.0f : 0.0f};
    if (!value.is_number()) Refuse(name, "must be a number, true, false or \"trigger\"");
    return {name, value.get<float>()};
  }

  // The states must be complete before a transition is added, because `StateNamed` searches the
  // layer built so far. A transition may thus lead to a state that data lists later.
  Layer MakeLayer(const LayerSource& source) {
    if (source.states.empty()) Refuse("states", "needs at least one state");
    Layer layer;
    for (const auto& [name, state] : source.states) layer.states.push_back(MakeState(name, state));
    for (const TransitionSource& transition : source.transitions) AddTransition(layer, transition);
    for (const auto& [name, state] : source.states) {
      // `next` leaves after one full length, without conditions or blend. It is added after the
      // written transitions, and since `TakeTransition` takes the first open one, those go first
      // when both are open.
      if (!state.next.empty()) AddTransition(layer, {.from = name, .to = state.next, .exitTime = 1});
    }
    return layer;
  }

  // The length is the latest time among keys and events unless data gives one. With a last key at
  // 0.8 and an event at 1.2 it is 1.2. A given length of 1 would replace that, and the event at
  // 1.2 would then be refused.
  State MakeState(const std::string& name, const StateSource& source) {
    State state{.name = name, .loops = source.loop, .speed = source.speed};
    if (!source.speedParameter.empty()) state.speedParameter = ParameterNamed(source.speedParameter);
    for (const auto& [trackName, keys] : source.tracks) {
      state.tracks.push_back(MakeTrack(trackName, keys, source));
      state.length = std::max(state.length, state.tracks.back().keys.EndTime());
    }
    for (const Json& event : source.events) {
      state.calls.push_back(MakeCall(event));
      state.length = std::max(state.length, state.calls.back().time);
    }
    // `Animator::MakeDueCalls` stops at the first call that is not due, so the order of time
    // matters. The stable sort keeps events of the same time in the order of the data.
    std::ranges::stable_sort(state.calls, {}, &TimedCall::time);

    state.length = source.length.value_or(state.length);
    // A loop of length 0 would make `MakeDueCalls` find the same calls due without end, and the
    // animator would take a remainder by zero. A state that does not loop may have length 0, as a
    // still pose does.
    if (state.length < 0 || (state.loops && state.length == 0)) Refuse(name, "needs a length above 0");
    if (!state.calls.empty() && state.calls.back().time > state.length) Refuse(name, "has an event after its end");
    return state;
  }

  // Takes the name apart from both ends: "+Body/Arm:rotation.y" is additive, has axis 1, and
  // leaves "Body/Arm:rotation" to be parsed.
  Track MakeTrack(const std::string& trackName, const Json& json, const StateSource& state) {
    std::string_view name = trackName;
    Track track{.isAdditive = name.starts_with('+')};
    if (track.isAdditive) name.remove_prefix(1);
    const std::optional<int> axis = CutAxis(name);
    const PropertyPath property = PropertyPath::Parse(name);
    // Tracks for different axes of one property, or in different states, share one index.
    track.property = Intern(controller.properties, property);
    if (axis) {
      if (*axis >= property.AxisCount()) Refuse(trackName, "names an axis that the property lacks");
      // Compares each position with the axis, so axis 1 gives (false, true, false, false). Without
      // an axis the default stays, which is true for all four.
      track.axes = glm::equal(glm::ivec4(0, 1, 2, 3), glm::ivec4(*axis));
    }

    // With an axis, an item is a single number that goes into that component alone. Otherwise it
    // has the property's own type.
    const auto readValue = [&](const Json& item, Vec4& value) {
      return axis ? FromJson(item, value[*axis]) : property.ReadValue(item, value);
    };
    // The state's final length is not known yet, as it may depend on these very keys, so 1 stands
    // in when data gives none. A switch steps because there is nothing between off and on.
    auto keys =
        ReadKeys<Vec4>(json, state.length.value_or(1), property.IsSwitch() ? Ease::Step : state.ease, readValue);
    if (!keys || keys->IsEmpty())
      Refuse(trackName, "needs a value, a list of values, or keys [time, value, ease] in order");
    track.keys = std::move(*keys);
    return track;
  }

  TimedCall MakeCall(const Json& event) {
    // The size is checked before the elements are touched. The order of these tests matters.
    if (!event.is_array() || event.size() != 2 || !event[0].is_number() || !event[1].is_string()) {
      Refuse(DumpJson(event), "must be [time, binding]");
    }
    // Events with the same binding text share an index, and so one `Event` in each animator.
    return {event[0].get<float>(), Intern(controller.bindings, event[1].get<std::string>())};
  }

  // Without conditions only the exit time holds a transition back, and with an exit time of 0 it
  // is open at once.
  void AddTransition(Layer& layer, const TransitionSource& source) const {
    Transition transition{.to = StateNamed(layer, source.to), .exitTime = source.exitTime, .blend = source.blend};
    if (!source.from.empty()) transition.from = StateNamed(layer, source.from);
    for (const std::string& condition : source.when) transition.conditions.push_back(MakeCondition(condition));
    layer.transitions.push_back(std::move(transition));
  }

  // "grounded" holds above the default threshold of 0.5 and "!grounded" below it, which tells 0
  // from 1. "speed > 0.1" is cut at the sign into a parameter, a direction and the threshold 0.1.
  Condition MakeCondition(std::string_view text) const {
    if (text.starts_with('!')) return {ParameterNamed(text.substr(1)), false};
    const std::size_t sign = text.find_first_of("<>");
    if (sign == text.npos) return {ParameterNamed(text), true};

    const std::optional<float> threshold = ParseNumber<float>(Trim(text.substr(sign + 1)));
    if (!threshold) Refuse(text, "does not compare with a number");
    return {ParameterNamed(Trim(text.substr(0, sign))), text[sign] == '>', *threshold};
  }

  std::size_t ParameterNamed(std::string_view name) const {
    const std::optional<std::size_t> index = controller.FindParameter(name);
    if (!index) Refuse(name, "is not a parameter");
    return *index;
  }

  static std::size_t StateNamed(const Layer& layer, std::string_view name) {
    const std::optional<std::size_t> index = layer.FindState(name);
    if (!index) Refuse(name, "is not a state of its layer");
    return *index;
  }

  AnimationController& controller;
};

std::optional<std::size_t> AnimationController::Layer::FindState(std::string_view name) const {
  return IndexOfName(states, name);
}

// `Source` is incomplete in the header, so the constructor and destructor are defined here, where
// `unique_ptr` can create and delete it.
AnimationController::AnimationController() : source(std::make_unique<Source>()) {}

AnimationController::~AnimationController() = default;

void AnimationController::Describe(Type<AnimationController>& type) {
  // Makes a property that reads and writes a part of `Source`. `locate` has to return a reference,
  // since the setter assigns through it, and the value's type is deduced from it.
  const auto field = [&type]<class Locate>(std::string_view name, Locate locate) {
    using Value = std::remove_reference_t<std::invoke_result_t<Locate, Source&>>;
    type.Property(
        name, [locate](const AnimationController& self) { return locate(*self.source); },
        [locate](AnimationController& self, Value value) { locate(*self.source) = std::move(value); });
  };
  field(
      "parameters", [](Source & source) -> auto& { return source.parameters; });
  field(
      "states", [](Source & source) -> auto& { return source.base.states; });
  field(
      "transitions", [](Source & source) -> auto& { return source.base.transitions; });
  field(
      "layers", [](Source & source) -> auto& { return source.layers; });
}

std::optional<std::size_t> AnimationController::FindParameter(std::string_view name) const {
  return IndexOfName(parameters, name);
}

// The exchange leaves an empty `Source` in place, so the described properties can still be read
// after loading but give empty values. The text form is freed when compiling ends.
void AnimationController::OnLoad() { Compiler(*this).Compile(std::exchange(*source, {})); }

}  // namespace engine
