/*
 * Runs a component's life from its switches. Refresh lets Create have its chance, then compares
 * the enabled and finished flags and the object's activity with `live`, and calls OnEnable or
 * OnDisable on a change. Finish goes through Refresh too, so the end runs in the order OnDisable,
 * OnDestroy, routines.
 */
#include "engine/scene/component.h"

#include <tuple>

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool value) {
  if (std::exchange(enabled, value) != value && object) Refresh();
}

void Component::Destroy() { World::current->doomedComponents.push_back(this); }

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!object->IsActive()) {
    Log::Warning("{} cannot start a routine: {} is hidden.", type->name, object->Path());
    return {};
  }
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
  return detail::StartRoutine(this, std::move(routine), &routines);
}

void Component::StopAllRoutines() {
  while (!routines.empty()) {
    // Taken off the list before it is stopped, so that code run by Stop may change the list.
    const RoutineHandle last = routines.back();
    routines.pop_back();
    last.Stop();
  }
}

void Component::Load() {
  if (!std::exchange(loaded, true)) OnLoaded();
}

void Component::Create() {
  if (!created && !finished && object->IsActive()) {
    created = true;
    OnCreate();
  }
}

void Component::Refresh() {
  Create();
  const bool shouldLive = enabled && !finished && object->IsActive();
  // `live` changes before the hook runs, so a call that comes back here from the hook does not
  // repeat it.
  if (std::exchange(live, shouldLive) == shouldLive) return;
  if (live) {
    World::List(*this);
    OnEnable();
  } else {
    OnDisable();
  }
}

void Component::Finish() {
  if (std::exchange(finished, true)) return;
  Refresh();
  if (created) OnDestroy();
  StopAllRoutines();
}

bool Component::RunsBefore(const Component* first, const Component* second) {
  return std::tie(first->type->order, first->serial) < std::tie(second->type->order, second->serial);
}

}  // namespace engine
