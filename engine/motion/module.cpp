/*
 * Makes four motion types known to the engine's type registration, each under a string that equals
 * its class name.
 */
#include "engine/motion/module.h"

#include "engine/motion/animation_controller.h"
#include "engine/motion/animator.h"
#include "engine/motion/spline.h"
#include "engine/motion/tween_animation.h"

namespace engine {

void RegisterMotionTypes() {
  RegisterType<AnimationController>("AnimationController");
  RegisterType<Animator>("Animator");
  RegisterType<Spline>("Spline");
  RegisterType<TweenAnimation>("TweenAnimation");
}

}  // namespace engine
