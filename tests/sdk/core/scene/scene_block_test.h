/*
 * Gives scene tests a fixture that registers the scene types and a component that turns calls from
 * JSON bindings into notes. The notes are static, shared by all instances and readable without
 * one, so the constructor empties them before each test.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/prefab.h"
#include "sdk/core/scene/module.h"
#include "tests/support/sdk/sdk_test.h"

namespace tests {

/// Writes down what bindings tell it.
class Notebook final : public engine::Component {
 public:
  static void Describe(engine::Type<Notebook>& type) {
    type.Operation("Note", [](Notebook&, const std::string& text) { notes.push_back(text); });
    type.Operation("NoteNumber", [](Notebook&, float number) { notes.push_back(fmt::format("{}", number)); });
  }

  static inline std::vector<std::string> notes;
};

class SceneBlockTest : public SdkTest {
 protected:
  SceneBlockTest() {
    sdk::RegisterSceneBlockTypes();
    engine::RegisterType<Notebook>("Notebook");
    Notebook::notes.clear();
  }

  template <class T>
  static T& Load(std::string_view path) {
    // The result is dereferenced unchecked, so the path has to lead to an existing asset of type
    // T.
    return *engine::Ref<T>(engine::Assets::Load<T>(path));
  }

  // Tests pass its address as the owner of their subscriptions.
  const engine::Tracked owner;
};

}  // namespace tests
