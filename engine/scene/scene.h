#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/object.h"

namespace engine {

/// A named tree of objects, usually read from "scenes/<name>.json".
class Scene final : public Tracked {
 public:
  explicit Scene(std::string name);
  ~Scene() override;

  const std::string& Name() const { return name; }
  /// Its place in the build order; -1 when it has none.
  int BuildIndex() const;
  std::span<Object* const> TopObjects() const { return root->Children(); }
  /// The nameless object above the top objects, for searching the whole scene.
  Object& Root() const { return *root; }
  /// Moves an object to the top of this scene.
  void Adopt(Object& object) { object.MoveUnder(*root, Keep::kWorld); }

 private:
  std::string name;
  std::unique_ptr<Object> root;
};

enum class LoadMode { kSingle, kAdditive };

/// The progress of a load or an unload. A routine can `co_await` it.
class SceneRequest {
 public:
  bool IsDone() const { return *outcome != Outcome::kPending; }
  /// The reasons for a failure are in the log, and the scenes are as they were.
  bool Succeeded() const { return *outcome == Outcome::kSucceeded; }

  auto operator co_await() const {
    return Until([this] { return IsDone(); });
  }

 private:
  friend class Scenes;
  enum class Outcome { kPending, kSucceeded, kFailed };
  std::shared_ptr<Outcome> outcome = std::make_shared<Outcome>();
};

/// The world's open scenes. They change between frames only, so code never loses its objects in mid-call.
class Scenes final : public Tracked {
 public:
  Scenes();

  /// Before the next frame; at once when no frame is running.
  static SceneRequest Load(std::string_view name, LoadMode mode = LoadMode::kSingle);
  static SceneRequest Load(int buildIndex, LoadMode mode = LoadMode::kSingle);
  /// Lets one more frame pass first.
  static SceneRequest LoadAsync(std::string_view name, LoadMode mode = LoadMode::kSingle);
  /// When the active scene goes, the oldest other one becomes active. The last scene cannot go.
  static SceneRequest Unload(Scene& scene);
  static Scene& CreateEmpty(std::string name);

  /// Where new objects without a parent go.
  static Scene& Active();
  static void SetActive(Scene& scene);
  static Scene* Find(std::string_view name);
  /// Holds the objects that outlive scene loads.
  static Scene& Persistent();
  /// The persistent scene, then the others by age.
  static std::span<const std::unique_ptr<Scene>> All();

  /// The scene names in "build_order.json". The app starts with the first.
  static const std::vector<std::string>& BuildOrder();
  /// Scaled seconds since the last single load.
  static float TimeSinceLoad();
  /// After the scene's components were created and enabled, before their first frame.
  static Event<Scene*>& OnLoaded();
  /// After `Unload`. A scene that a load replaces is not announced.
  static Event<>& OnUnloaded();

 private:
  friend class World;

  struct Pending {
    SceneRequest request{};
    std::int64_t dueFrame = 0;
    std::string name{};
    LoadMode mode = LoadMode::kSingle;
    bool isUnload = false;
    Ref<Scene> leaving{};
  };

  SceneRequest Enqueue(Pending pending);
  void ApplyPending();
  bool LoadNow(const std::string& name, LoadMode mode);
  bool UnloadNow(Scene* scene);
  Scene& Open(std::unique_ptr<Scene> scene);
  void Close(Scene& scene);
  void CloseAll();

  std::vector<std::unique_ptr<Scene>> scenes;
  Ref<Scene> active;
  std::vector<Pending> pending;
  std::vector<std::string> buildOrder;
  double loadedAt = 0;
  bool isApplying = false;
  Event<Scene*> onLoaded;
  Event<> onUnloaded;
};

// Searches of all open scenes, in hierarchy order. They walk every object: keep the result.

Object* FindObject(std::string_view name, Inactive inactive = Inactive::kSkip);
Object* FindObjectWithTag(std::string_view tag, Inactive inactive = Inactive::kSkip);

template <class T>
T* FindComponent(Inactive inactive = Inactive::kSkip) {
  for (const auto& scene : Scenes::All()) {
    if (T* found = scene->Root().GetInChildren<T>(inactive)) return found;
  }
  return nullptr;
}

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::kSkip) {
  std::vector<T*> all;
  for (const auto& scene : Scenes::All()) {
    for (T* found : scene->Root().GetAllInChildren<T>(inactive)) all.push_back(found);
  }
  return all;
}

}  // namespace engine
