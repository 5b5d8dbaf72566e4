/*
 * Checks small components that prefabs and scenes rely on: effects, triggers, level changes,
 * scenery and the reading of a chapter. A test writes its prefab or table as JSON into the asset
 * store, loads it as the game would and looks at the objects that result. The game has to be
 * started for the scenes and levels these components act on, and frames must pass before triggers
 * and scenery have done their work.
 */
#include "engine/scene/asset.h"
#include "engine/scene/prefab.h"
#include "engine/scene/scene.h"
#include "game/run/balancing/chapter.h"
#include "game/run/combat/effects/particle_spawner.h"
#include "game/run/flow/trigger_helper.h"
#include "game/run/startup/level_helper.h"
#include "sdk/core/scene/loading/levels.h"
#include "sdk/core/scene/loading/loading_manager.h"
#include "tests/support/game/game_test.h"

namespace game {
namespace {

class HelpersTest : public tests::GameTest {
 protected:
  /// An object made from a prefab written in the test.
  engine::Object& Spawn(std::string_view prefabJson) {
    // The counter gives each prefab its own path, so one written later in a test does not replace
    // an earlier one.
    const std::string path = "spawned/" + std::to_string(++spawned);
    assets.Write(path + ".json", prefabJson);
    return *engine::Assets::Load<engine::Prefab>(path)->Instantiate();
  }

 private:
  int spawned = 0;
};

TEST_F(HelpersTest, AParticleSpawnerShowsItsEffectAsAChildWithoutRotation) {
  StartInMenu();
  engine::Object& spawner = Spawn(
      R"({"position": [1, 2, 3], "rotation": [0, 90, 0], "ParticleSpawner": {"particlePrefab": "prefabs/fx/hit"}})");
  spawner.Get<ParticleSpawner>()->Spawn();
  // Without an argument the effect appears at the spawner's own place; with one, at that point in
  // the world and not relative to the spawner.
  spawner.Get<ParticleSpawner>()->Spawn({4, 5, 6});
  ASSERT_EQ(spawner.Children().size(), 2u);
  EXPECT_LT(glm::distance(spawner.Children()[0]->Position(), engine::Vec3(1, 2, 3)), 1e-4f);
  EXPECT_LT(glm::distance(spawner.Children()[1]->Position(), engine::Vec3(4, 5, 6)), 1e-4f);
  for (const engine::Object* effect : spawner.Children()) {
    EXPECT_TRUE(effect->IsActiveSelf());
    // The spawner is turned by 90 degrees, so an angle near 0 shows that its children do not take
    // over the turn.
    EXPECT_LT(glm::angle(effect->Rotation()), 1e-4f);
  }
}

TEST_F(HelpersTest, ATriggerHelperAnswersOnlyTheTagItFilters) {
  StartInMenu();
  engine::Object& gate = Spawn(R"({"position": [0, 50, 0], "SphereCollider": {"radius": 1, "isTrigger": true,
      "detects": "Default"}, "TriggerHelper": {"tagFilter": "Chest"}})");
  int calls = 0;
  gate.Get<TriggerHelper>()->onTrigger.Subscribe(&gate, [&calls] { ++calls; });

  // Half a unit away, with radii of 1 each, this sphere overlaps the gate just as the next one
  // does. Only the tag differs, so the tag alone must keep the count at 0.
  Spawn(R"({"position": [0, 50.5, 0], "tag": "Enemy", "SphereCollider": {"radius": 1}})");
  Do("frames 3");
  EXPECT_EQ(calls, 0);
  Spawn(R"({"position": [0.5, 50, 0], "tag": "Chest", "SphereCollider": {"radius": 1}})");
  Do("frames 3");
  EXPECT_GE(calls, 1);
}

TEST_F(HelpersTest, ALevelHelperLoadsTheNextLevelAfterTheLastTheFirstAndTheCurrentAgain) {
  Start();
  auto& levels = *engine::Assets::Load<sdk::LevelCollection>("tables/levels#Levels");
  const auto current = [] { return sdk::LoadingManager::CurrentLevel()->SceneName(); };
  ASSERT_EQ(current(), "GameLoaderScene");

  // The current level is still the loader scene after the start, so the next one is the main
  // scene.
  Spawn(R"({"LevelHelper": {}})").Get<LevelHelper>()->LoadNextLevel(&levels);
  Do("wait 3");
  EXPECT_EQ(current(), "MainGameScene");
  EXPECT_EQ(engine::Scenes::Active().Name(), "MainGameScene");

  std::vector<std::string> loaded;
  // Subscribed only after the first move, so the list holds just the scenes loaded from here on.
  engine::Scenes::OnLoaded().Subscribe(&levels, [&loaded](engine::Scene* scene) { loaded.push_back(scene->Name()); });
  Spawn(R"({"LevelHelper": {}})").Get<LevelHelper>()->LoadNextLevel(&levels);
  Do("wait 5");
  EXPECT_EQ(current(), "GameLoaderScene") << "after the last comes the first";
  // The loader scene goes on to load the main scene itself, so one step to the first level brings
  // two loads. Reloading it further down gives the same pair.
  EXPECT_EQ(loaded, (std::vector<std::string>{"GameLoaderScene", "MainGameScene"}));

  loaded.clear();
  Spawn(R"({"LevelHelper": {}})").Get<LevelHelper>()->ReloadLevel();
  Do("wait 5");
  EXPECT_EQ(current(), "GameLoaderScene");
  EXPECT_EQ(loaded, (std::vector<std::string>{"GameLoaderScene", "MainGameScene"}));
}

TEST_F(HelpersTest, AnEnvironmentReplacesTheChildrenWithTheChosenScenery) {
  StartInMenu();
  engine::Object& holder = Spawn(R"({"LevelEnvironment": {"environmentId": 1, "environments": [
      {"name": "Desert"}, {"name": "Ice", "children": [{"name": "Floe"}]}]}, "children": [{"name": "Placeholder"}]})");
  // The swap is done within a few frames. Ids count from 0, so 1 picks Ice, and the placeholder is
  // gone with the other children.
  Do("frames 3");
  ASSERT_EQ(holder.Children().size(), 1u);
  EXPECT_EQ(holder.Children()[0]->Name(), "Ice");
  EXPECT_TRUE(holder.FindDescendant("Floe"));
}

TEST_F(HelpersTest, AChapterAssetReadsAWorldAndKeepsOneSpawnRateOfTheUsualShares) {
  assets.Write("tables/test_chapter.json", R"({"type": "Chapter", "assets": {"Short": {
      "title": "Test Ground", "theme": "Snow", "waveDuration": 12,
      "waves": [{"enemiesSpawned": 5, "enemyRates": [50, 50, 0, 0]}]}}})");
  Start();
  const Chapter& chapter = *engine::Assets::Load<Chapter>("tables/test_chapter#Short");
  EXPECT_EQ(chapter.title, "Test Ground");
  EXPECT_EQ(chapter.theme, Theme::Snow);
  EXPECT_EQ(chapter.waveDuration, 12);
  ASSERT_EQ(chapter.waves.size(), 1u);
  EXPECT_EQ(chapter.waves[0].enemiesSpawned, 5);
  // The file gives no spawn rates for the chapter as a whole, so it has one set of 60, 25, 10 and
  // 5, which add up to 100. The wave's own 50 and 50 do not change it.
  ASSERT_EQ(chapter.enemySpawnRates.size(), 1u);
  EXPECT_EQ(chapter.enemySpawnRates[0].enemyRates, (std::vector<float>{60, 25, 10, 5}));
}

}  // namespace
}  // namespace game
