/*
 * Runs the simulation one frame at a time: scene changes, starts and input, then the fixed steps
 * that the clock asks for, updates, late updates, destruction and layout. `List` files components
 * under the hooks that `Step` calls, and doomed objects wait for `DestroyDoomed`. The static
 * functions go through `current`, so they need a living world.
 */
#include "engine/scene/world.h"

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/slab.h"
#include "engine/core/tasks/main_thread.h"
#include "engine/scene/hook_list.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

void Run(Phase phase) {
  World::On(phase).RaiseGuarded(
      [](const std::exception& failure) { Log::Error("A frame failed: {}", failure.what()); });
}

}  // namespace

struct World::Hooks {
  HookList start{Component::kStart, &Component::OnStart};
  HookList fixedUpdate{Component::kFixedUpdate, &Component::OnFixedUpdate};
  HookList update{Component::kUpdate, &Component::OnUpdate};
  HookList lateUpdate{Component::kLateUpdate, &Component::OnLateUpdate};
};

World::World() : hooks(std::make_unique<Hooks>()) {
  // Set before the first `System` call, which stores what it makes through `current`.
  current = this;
  System<Scenes>();
}

// Objects go while the systems still live, then the systems, last stored first. A system made
// inside another's constructor is stored before it, and so outlives it.
World::~World() {
  System<Scenes>().CloseAll();
  while (!systems.empty()) {
    const std::unique_ptr<Tracked> last = std::move(systems.back());
    systems.pop_back();
  }
  current = nullptr;
}

void World::Step() {
  Clock::BeginFrame();
  Input::BeginFrame();
  inFrame = true;
  System<Scenes>().ApplyPending();
  MainThread::Pump();
  RunStarts();
  Run(Phase::kInput);

  while (Clock::NextFixedStep()) {
    RunStarts();
    Run(Phase::kFixedStep);
    hooks->fixedUpdate.CallAll();
    Run(Phase::kPhysics);
  }

  RunStarts();
  hooks->update.CallAll();
  for (const Phase phase : {Phase::kRoutines, Phase::kNavigation, Phase::kTweens, Phase::kAnimation}) Run(phase);

  RunStarts();
  hooks->lateUpdate.CallAll();
  Run(Phase::kEffects);
  DestroyDoomed();
  Run(Phase::kLayout);
  inFrame = false;
  slab::MakeLargePages();
}

void World::List(Component& component) {
  Hooks& lists = *current->hooks;
  // With the start bit clear, a component goes on the start list alone and on none of the update
  // lists.
  if (!(component.unusedHooks & Component::kStart)) return lists.start.Add(component);
  lists.fixedUpdate.Add(component);
  lists.update.Add(component);
  lists.lateUpdate.Add(component);
}

// Repeats because an `OnStart` may create components that have one too.
void World::RunStarts() {
  while (hooks->start.HasNewcomers()) hooks->start.CallAll();
}

void World::DestroyDoomed() {
  // By index, and until both lists are done: a hook may doom more.
  std::size_t nextObject = 0;
  std::size_t nextComponent = 0;
  while (nextObject < doomedObjects.size() || nextComponent < doomedComponents.size()) {
    if (nextObject < doomedObjects.size()) {
      if (Object* object = doomedObjects[nextObject++]) object->DestroyNow();
    } else if (Component* component = doomedComponents[nextComponent++]) {
      component->Finish();
      auto& siblings = component->GetObject().components;
      const auto place = std::ranges::find(siblings, component, &std::unique_ptr<Component>::get);
      // Held until the vector has closed the gap, so that the destructor runs with a sibling list
      // that no longer has the component.
      const std::unique_ptr<Component> removed = std::move(*place);
      siblings.erase(place);
    }
  }
  doomedObjects.clear();
  doomedComponents.clear();
}

}  // namespace engine
