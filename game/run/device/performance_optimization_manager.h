#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"
#include "game/run/balancing/dvr.h"

namespace game {

/// Sets the render scale on its first frame, from remote rules for devices and regions.
class PerformanceOptimizationManager final : public engine::Component {
 public:
  /// 1 for a white-listed model, else the region's ratio, else `fallback`. A scale that the renderer cannot use is
  /// passed over, in the end for the built-in default. Rules that are not a JSON object are refused with a warning.
  static float ChooseRenderScale(const RemoteVariable<std::string>& rules, double fallback,
                                 std::string_view deviceModel, std::string_view region);

 private:
  void OnStart() override;
};

}  // namespace game
