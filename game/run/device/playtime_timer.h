#pragma once

#include "engine/scene/component.h"

namespace game {

/// Adds the real time spent playing to the save. A pause does not count.
class PlaytimeTimer final : public engine::Component {
 public:
  /// In seconds.
  static float Playtime();

 private:
  void OnUpdate() override;

  /// Time too short to change the saved single-precision total yet.
  double carry = 0;
};

}  // namespace game
