#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace engine::ui {
class Follower;
class Text;
}  // namespace engine::ui

namespace game {

/// Shows the way during a tutorial step that leaves the player free: it points at the first control of its route that
/// can be touched right now, and at nothing while none can.
class OnboardingHint final : public engine::Component {
 public:
  struct Stop {
    static void Describe(engine::Type<Stop>& type);

    engine::Ref<engine::Object> control;
    std::string text;
  };

  static void Describe(engine::Type<OnboardingHint>& type);

 private:
  void OnEnable() override;

  engine::Routine Guide();
  const Stop* NextStop() const;

  int step = 0;
  /// From the goal backwards.
  std::vector<Stop> route;
  engine::Ref<engine::Object> visuals;
  engine::Ref<engine::ui::Follower> hand;
  engine::Ref<engine::ui::Text> instruction;
};

}  // namespace game
