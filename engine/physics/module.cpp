/*
 * Registers the agent, the body and the three collider shapes, each under a string equal to its
 * class name.
 */
#include "engine/physics/module.h"

#include "engine/physics/agent.h"
#include "engine/physics/body.h"
#include "engine/physics/collider.h"

namespace engine {

void RegisterPhysicsTypes() {
  RegisterType<Agent>("Agent");
  RegisterType<Body>("Body");
  RegisterType<BoxCollider>("BoxCollider");
  RegisterType<CapsuleCollider>("CapsuleCollider");
  RegisterType<SphereCollider>("SphereCollider");
}

}  // namespace engine
