#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/single_instance.h"
#include "game/run/balancing/world.h"

namespace game {

/// Holds the ten worlds, parsed once in the loader scene. It outlives scene loads.
class BalancingLoader final : public engine::SingleInstance<BalancingLoader> {
 public:
  /// Parses the remote variable `BALANCING_WORLDS`.
  void LoadWorldBalancing();
  /// A text with any fault is reported and replaced, as a whole, by the fallback table.
  void ParseBalancingString(std::string_view dataStringToParse);
  /// Loads the fallback table, which ships with the game and is not judged against the other.
  void SetDefaultChapters();

  std::vector<World> chapters;

 private:
  void OnCreateInstance() override;
};

}  // namespace game
