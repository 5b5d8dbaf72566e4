#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace game {

/// Sets the render scale on its first frame, from remote rules for devices and regions.
class PerformanceOptimizationManager final : public engine::Component {
 public:
  /// 1 for a white-listed model, else the region's ratio, else `fallback`. A scale that the renderer cannot use is
  /// passed over, in the end for the built-in default.
  static float ChooseRenderScale(std::string_view rulesJson, double fallback, std::string_view deviceModel,
                                 std::string_view region);

 private:
  void OnStart() override;
};

}  // namespace game
