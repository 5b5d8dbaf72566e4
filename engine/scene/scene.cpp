/*
 * Keeps the list of open scenes and applies loads and unloads through a queue. Requests made
 * outside a frame are applied at once if they are due; the others stay queued until `ApplyPending`
 * reaches them. The persistent scene is opened first and keeps index 0, which the loading,
 * unloading and closing code relies on. `active` points into the list, so it is moved to a scene
 * that stays before the old one is closed.
 */
#include "engine/scene/scene.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/data/data_files.h"
#include "engine/data/json_mapping.h"
#include "engine/scene/loading/scene_builder.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

Scenes& TheScenes() { return World::System<Scenes>(); }

template <class Predicate>
Object* FindObjectWhere(Inactive inactive, Predicate matches) {
  // Overwritten with each object visited, so it is the match only when `Search` returns true.
  Object* found = nullptr;
  for (const auto& scene : Scenes::All()) {
    for (Object* top : scene->TopObjects()) {
      if (top->Search(inactive, [&](Object& object) { return matches(*(found = &object)); })) return found;
    }
  }
  return nullptr;
}

}  // namespace

// A scene sleeps until it is opened.
Scene::Scene(std::string name) : name(std::move(name)), root(new Object("")) { root->activeSelf = false; }

Scene::~Scene() = default;

int Scene::BuildIndex() const {
  const auto found = std::ranges::find(Scenes::BuildOrder(), name);
  return found == Scenes::BuildOrder().end() ? -1 : static_cast<int>(found - Scenes::BuildOrder().begin());
}

Scenes::Scenes() {
  Open(std::make_unique<Scene>("Persistent"));
  active = &Open(std::make_unique<Scene>(""));
  if (const auto json = ParseJson(DataFiles::Read("build_order.json").value_or(""))) FromJson(*json, buildOrder);
}

SceneRequest Scenes::Load(std::string_view name, LoadMode mode) {
  return TheScenes().Enqueue({.name = std::string(name), .mode = mode});
}

SceneRequest Scenes::Load(int buildIndex, LoadMode mode) {
  const bool exists = buildIndex >= 0 && buildIndex < std::ssize(BuildOrder());
  // An index out of range becomes a name, such as "7", so that it takes the same path through the
  // queue as other loads.
  return Load(exists ? BuildOrder()[buildIndex] : std::to_string(buildIndex), mode);
}

SceneRequest Scenes::LoadAsync(std::string_view name, LoadMode mode) {
  return TheScenes().Enqueue({.dueFrame = Clock::FrameCount() + 2, .name = std::string(name), .mode = mode});
}

SceneRequest Scenes::Unload(Scene& scene) { return TheScenes().Enqueue({.isUnload = true, .leaving = &scene}); }

Scene& Scenes::CreateEmpty(std::string name) { return TheScenes().Open(std::make_unique<Scene>(std::move(name))); }

Scene& Scenes::Active() { return *TheScenes().active; }

void Scenes::SetActive(Scene& scene) { TheScenes().active = &scene; }

Scene* Scenes::Find(std::string_view name) {
  const auto found = std::ranges::find_if(All(), [&](const auto& scene) { return scene->Name() == name; });
  return found == All().end() ? nullptr : found->get();
}

Scene& Scenes::Persistent() { return *All().front(); }

std::span<const std::unique_ptr<Scene>> Scenes::All() { return TheScenes().scenes; }

const std::vector<std::string>& Scenes::BuildOrder() { return TheScenes().buildOrder; }

float Scenes::TimeSinceLoad() { return static_cast<float>(Clock::Time() - TheScenes().loadedAt); }

Event<Scene*>& Scenes::OnLoaded() { return TheScenes().onLoaded; }

Event<>& Scenes::OnUnloaded() { return TheScenes().onUnloaded; }

SceneRequest Scenes::Enqueue(Pending change) {
  // Copied before the change is moved away; both copies share the outcome that `ApplyPending`
  // writes later.
  const SceneRequest request = change.request;
  pending.push_back(std::move(change));
  if (!World::IsInFrame()) ApplyPending();
  return request;
}

void Scenes::ApplyPending() {
  // What a new scene asks for as it wakes waits for the next frame.
  if (std::exchange(isApplying, true)) return;
  // Changes keep their order: an asynchronous load asked for in frame 100 is due in 102, and an
  // unload asked for in 101 waits behind it. The count is fixed first, so that changes queued
  // meanwhile are left for later.
  for (std::size_t count = pending.size(); count > 0 && pending.front().dueFrame <= Clock::FrameCount(); --count) {
    const Pending change = std::move(pending.front());
    // Taken out before it runs, because running it may add to the queue.
    pending.erase(pending.begin());
    const bool succeeded = change.isUnload ? UnloadNow(change.leaving) : LoadNow(change.name, change.mode);
    *change.request.outcome = succeeded ? SceneRequest::Outcome::kSucceeded : SceneRequest::Outcome::kFailed;
  }
  isApplying = false;
}

bool Scenes::LoadNow(const std::string& name, LoadMode mode) {
  const std::size_t stayingCount = mode == LoadMode::kSingle ? 1 : scenes.size();
  SceneBuilder builder;
  builder.CreateScene(name);
  builder.Fill(std::span(scenes).first(stayingCount));
  // A faulty file ends the load here, before any open scene is closed.
  if (builder.LogProblems()) return false;

  Scene& scene = *scenes.emplace_back(builder.TakeScene());
  // With the persistent scene, A, B and the new scene in the list, index 1 is closed twice, first
  // A and then B, until the new scene has moved there.
  if (mode == LoadMode::kSingle) {
    active = &scene;
    loadedAt = Clock::Time();
    while (scenes[1].get() != &scene) Close(*scenes[1]);
  }
  scene.Root().NotifyLoaded();
  // The root was switched off until now, so components wake only after a single load has closed
  // the old scenes.
  scene.Root().SetActive(true);
  onLoaded.Raise(&scene);
  return true;
}

bool Scenes::UnloadNow(Scene* scene) {
  // Besides the persistent scene, at least one other must remain open.
  if (!scene || scene == &Persistent() || scenes.size() <= 2) return false;
  // Picks the first other scene after the persistent one: unloading A from A and B activates B.
  if (active == scene) active = scenes[scenes[1].get() == scene ? 2 : 1].get();
  Close(*scene);
  onUnloaded.Raise();
  return true;
}

Scene& Scenes::Open(std::unique_ptr<Scene> scene) {
  scene->Root().SetActive(true);
  return *scenes.emplace_back(std::move(scene));
}

void Scenes::Close(Scene& scene) {
  scene.Root().Retire();
  // Looked up after `Retire`, since components that finish there may open scenes and so move the
  // entries.
  const auto place = std::ranges::find(scenes, &scene, &std::unique_ptr<Scene>::get);
  // Holds the scene until it has left the list; it is destroyed on return.
  const std::unique_ptr<Scene> closed = std::move(*place);
  scenes.erase(place);
}

void Scenes::CloseAll() {
  active = &Persistent();
  while (scenes.size() > 1) Close(*scenes.back());
  Object& root = Persistent().Root();
  // Every component finishes before the first object is destroyed. The persistent scene itself
  // stays open, but empty.
  root.Retire();
  while (!root.Children().empty()) root.Children().back()->DestroyNow();
}

Object* FindObject(std::string_view name, Inactive inactive) {
  return FindObjectWhere(inactive, [&](const Object& object) { return object.Name() == name; });
}

Object* FindObjectWithTag(std::string_view tag, Inactive inactive) {
  return FindObjectWhere(inactive, [&](const Object& object) { return object.Tag() == tag; });
}

}  // namespace engine
