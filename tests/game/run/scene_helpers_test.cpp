/*
 * Spawns small scenes from JSON, runs frames and looks at the objects that result, for a trigger,
 * a scenery chooser, a particle spawner and a level loader. Calls made by scene data are seen
 * through Notebook::notes, which the bindings write to. The level test works on shared state, the
 * active scene and the current level of LoadingManager, so its steps build on one another and must
 * keep their order.
 */
#include "engine/physics/module.h"
#include "engine/scene/scene.h"
#include "game/run/combat/effects/particle_spawner.h"
#include "game/run/combat/module.h"
#include "game/run/flow/module.h"
#include "game/run/startup/level_helper.h"
#include "game/run/startup/module.h"
#include "game/run/worlds/module.h"
#include "sdk/core/scene/loading/levels.h"
#include "sdk/core/scene/loading/loading_manager.h"
#include "tests/sdk/core/scene/scene_block_test.h"
#include "tests/support/engine/matchers.h"

// The small components that scene data uses and no code calls.
namespace game {
namespace {

using engine::Object;
using testing::ElementsAre;
using tests::IsNear;
using tests::Notebook;

class SceneHelpersTest : public tests::SceneBlockTest {
 protected:
  // Scene data names components as text, so their types are registered here, before a test body
  // spawns anything.
  SceneHelpersTest() {
    engine::RegisterPhysicsTypes();
    RegisterCombatTypes();
    RegisterFlowTypes();
    RegisterStartupTypes();
    RegisterWorldTypes();
  }

  // Keeps the order of Children(), so ElementsAre checks order as well as names.
  static std::vector<std::string> ChildNames(const Object& object) {
    std::vector<std::string> names;
    for (const Object* child : object.Children()) names.push_back(child->Name());
    return names;
  }
};

TEST_F(SceneHelpersTest, ATriggerCallsItsBindingsOnlyForItsTag) {
  Spawn(R"json({"name": "Gate", "SphereCollider": {"radius": 1, "isTrigger": true, "detects": "Enemy"},
            "TriggerHelper": {"tagFilter": "Chest", "onTrigger": "Notebook.Note(opened)"}, "Notebook": {}})json");
  // Overlaps the gate, at 0.5 from the centre of a radius of 1, and is on the detected layer. The
  // tag is thus what keeps the notes empty.
  Spawn(R"({"name": "Walker", "layer": "Enemy", "tag": "Enemy", "position": [0.5, 0, 0], "SphereCollider": {}})");
  RunFrames(3);
  EXPECT_THAT(Notebook::notes, testing::IsEmpty());

  Spawn(R"({"name": "Chest", "layer": "Enemy", "tag": "Chest", "position": [0, 0, 0.5], "SphereCollider": {}})");
  RunFrames(3);
  // Walker is still inside, so a single note shows that it did not count along with the chest.
  EXPECT_THAT(Notebook::notes, ElementsAre("opened"));
}

TEST_F(SceneHelpersTest, AnEnvironmentReplacesTheChildrenWithTheChosenScenery) {
  Object& holder = Spawn(R"({"LevelEnvironment": {"environmentId": 1, "environments": [
                               {"name": "Desert"}, {"name": "Ice", "children": [{"name": "Floe"}]}]},
                             "children": [{"name": "Placeholder"}]})");
  RunFrames(3);
  // The id counts from zero, so 1 picks Ice. The placeholder must be gone as well, since the list
  // has to match in full.
  EXPECT_THAT(ChildNames(holder), ElementsAre("Ice"));
  EXPECT_TRUE(holder.FindDescendant("Floe"));
}

TEST_F(SceneHelpersTest, ParticlesComeFromThePoolUnderTheSpawner) {
  files.Write("prefabs/Sparks.json", R"({"name": "Sparks"})");
  Object& spawner = Spawn(R"({"position": [1, 2, 3], "ParticleSpawner": {"particlePrefab": "prefabs/Sparks"}})");
  ParticleSpawner& particles = *spawner.Get<ParticleSpawner>();
  particles.Spawn();
  // The argument is a position in the world: added to the spawner's own it would give 6, 2, 3.
  particles.Spawn({5, 0, 0});
  const auto copies = spawner.Children();
  ASSERT_EQ(copies.size(), 2u);
  EXPECT_THAT(copies[0]->Position(), IsNear(engine::Vec3(1, 2, 3)));
  EXPECT_THAT(copies[1]->Position(), IsNear(engine::Vec3(5, 0, 0)));
}

TEST_F(SceneHelpersTest, ALevelHelperLoadsAgainOrTheNextLevelAndWrapsAround) {
  files.Write("resources/LoadingManager.json", R"({"LoadingManager": {}})");
  files.Write("scenes/Home.json", R"({"children": []})");
  files.Write("scenes/Cave.json", R"({"children": []})");
  files.Write("tables/tour.json", R"({"type": "LevelInfo", "assets": {
      "Home": {"m_sceneName": "Home"}, "Cave": {"m_sceneName": "Cave"},
      "Tour": {"type": "LevelCollection", "m_levels": ["#Home", "#Cave"]}}})");
  engine::Scenes::Load("Home");
  sdk::LoadingManager::CreateAtStartUp();
  // Makes a new helper for each call and waits until loading has ended, then runs two more frames
  // before the caller looks at the scene.
  const auto loadWith = [this](const std::function<void(LevelHelper&)>& use) {
    // The scene that it loads destroys it.
    use(*Spawn(R"({"LevelHelper": {}})").Get<LevelHelper>());
    ASSERT_TRUE(RunUntil([] { return !sdk::LoadingManager::LoadingInprogress(); }));
    RunFrames(2);
  };
  auto& tour = Load<sdk::LevelCollection>("tables/tour#Tour");

  // Without a current level there is nothing to reload or follow.
  loadWith([](LevelHelper& helper) { helper.ReloadLevel(); });
  EXPECT_FALSE(sdk::LoadingManager::CurrentLevel());

  loadWith([&](LevelHelper& helper) { helper.LoadLevel(&Load<sdk::LevelInfo>("tables/tour#Cave")); });
  EXPECT_EQ(engine::Scenes::Active().Name(), "Cave");
  // Cave is the last level of the tour, so the next one is Home again, and Cave after that.
  loadWith([&](LevelHelper& helper) { helper.LoadNextLevel(&tour); });
  EXPECT_EQ(sdk::LoadingManager::CurrentLevel()->SceneName(), "Home");
  loadWith([&](LevelHelper& helper) { helper.LoadNextLevel(&tour); });
  EXPECT_EQ(sdk::LoadingManager::CurrentLevel()->SceneName(), "Cave");

  // Reloading keeps the scene's name, so an added object is needed to tell a fresh scene from the
  // old one.
  Spawn(R"({"name": "Marker"})");
  loadWith([](LevelHelper& helper) { helper.ReloadLevel(); });
  EXPECT_EQ(engine::Scenes::Active().Name(), "Cave");
  EXPECT_FALSE(engine::FindObject("Marker")) << "The scene was loaded afresh";
}

}  // namespace
}  // namespace game
