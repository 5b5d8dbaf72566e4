/*
 * Registers the motion, physics, audio, render and UI types through a single call, one module
 * after another.
 */
#include "engine/host/module.h"

#include "engine/audio/module.h"
#include "engine/motion/module.h"
#include "engine/physics/module.h"
#include "engine/render/module.h"
#include "engine/ui/module.h"

namespace engine {

void RegisterEngineTypes() {
  RegisterMotionTypes();
  RegisterPhysicsTypes();
  RegisterAudioTypes();
  RegisterRenderTypes();
  ui::RegisterUiTypes();
}

}  // namespace engine
