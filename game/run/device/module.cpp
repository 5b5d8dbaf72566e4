/*
 * Registers the device components with the engine under their class names, together with SfxData,
 * the asset type that holds the sound table SfxSystem reads.
 */
#include "game/run/device/module.h"

#include "game/run/device/fps.h"
#include "game/run/device/performance_optimization_manager.h"
#include "game/run/device/playtime_timer.h"
#include "game/run/device/sfx_system.h"

namespace game {

void RegisterDeviceTypes() {
  engine::RegisterType<FPS>("FPS");
  engine::RegisterType<PlaytimeTimer>("PlaytimeTimer");
  engine::RegisterType<SfxData>("SfxData");
  engine::RegisterType<SfxSystem>("SfxSystem");
  engine::RegisterType<PerformanceOptimizationManager>("PerformanceOptimizationManager");
}

}  // namespace game
