#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/animated_property.h"
#include "engine/motion/curve.h"
#include "engine/scene/asset.h"

namespace engine {

/// The states, keys and transitions that any number of `Animator`s share. docs/motion.md has the format.
class AnimationController final : public Asset {
 public:
  /// A float, or a bool or trigger as 0 or 1.
  struct Parameter {
    std::string name;
    float initial = 0;
    bool isTrigger = false;
  };

  struct Track {
    std::size_t property = 0;
    glm::bvec4 axes{true};
    bool isAdditive = false;
    KeyedValue<Vec4> keys{};
  };

  struct TimedCall {
    float time = 0;
    std::size_t binding = 0;
  };

  struct State {
    std::string name;
    float length = 0;
    bool loops = false;
    float speed = 1;
    std::optional<std::size_t> speedParameter{};
    std::vector<Track> tracks{};
    std::vector<TimedCall> calls{};  ///< In order of time.
  };

  /// Holds while the parameter is above the threshold, or below it.
  struct Condition {
    std::size_t parameter = 0;
    bool isAbove = true;
    float threshold = 0.5f;
  };

  struct Transition {
    std::optional<std::size_t> from{};  ///< Any state when empty.
    std::size_t to = 0;
    std::vector<Condition> conditions{};
    float exitTime = 0;  ///< In lengths of the state that it leaves.
    float blend = 0;     ///< Seconds.
  };

  struct Layer {
    std::optional<std::size_t> FindState(std::string_view name) const;

    std::vector<State> states;  ///< It starts in the first.
    std::vector<Transition> transitions;
  };

  AnimationController();
  ~AnimationController() override;

  static void Describe(Type<AnimationController>& type);

  std::optional<std::size_t> FindParameter(std::string_view name) const;
  std::span<const Parameter> Parameters() const { return parameters; }
  std::span<const Layer> Layers() const { return layers; }
  /// Everything that any track animates, and everything that any state calls, each once.
  std::span<const PropertyPath> Properties() const { return properties; }
  std::span<const std::string> Bindings() const { return bindings; }

 private:
  struct Source;
  class Compiler;

  void OnLoad() override;

  std::unique_ptr<Source> source;  ///< What the file says, until `OnLoad` has turned its names into indices.
  std::vector<Parameter> parameters;
  std::vector<Layer> layers;
  std::vector<PropertyPath> properties;
  std::vector<std::string> bindings;
};

}  // namespace engine
