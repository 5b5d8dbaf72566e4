#pragma once

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/scene/loading/data_reader.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"

namespace engine {

/// Turns a description into objects, in a scene of its own where nothing wakes. All objects and components are made
/// before any field is read, so that references can point anywhere.
class SceneBuilder {
 public:
  /// One of these two, once.
  void CreateScene(const std::string& name);
  Object& CreateCopy(const Prefab& prefab);

  /// `others` are the scenes that a reference with a leading "/" also reaches.
  void Fill(std::span<const std::unique_ptr<Scene>> others);
  /// Lets references stay unset or find nothing.
  void AllowGaps() { reader.requiresReferences = false; }

  const std::vector<std::string>& Problems() const { return problems; }
  /// Whether there were any.
  bool LogProblems() const;

  /// The builder can still fill the scene while it exists.
  std::unique_ptr<Scene> TakeScene() { return std::move(scene); }

 private:
  struct Unfilled {
    Component* component;
    const Json* fields;
    const std::string* source;
  };

  Object& CreateObject(const Json& json, Object& parent, const std::string& parentSource);
  void CreateComponents(const Json& json, Object& object, const std::string& source);
  void CollectProblems(const Object& object, const std::string& source);
  void Note(const Object& object, const std::string& source, std::string_view problem);

  std::unique_ptr<Scene> scene;
  std::string file;
  DataReader reader;
  std::vector<Unfilled> unfilled;
  std::vector<std::string> problems;
  std::size_t collectedCount = 0;
};

}  // namespace engine
