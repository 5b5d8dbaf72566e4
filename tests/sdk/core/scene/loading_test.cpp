/*
 * Runs whole loads through LoadingManager on scenes, prefabs and level tables written as JSON, and
 * checks their order, refusals, failures and fallbacks. The curtain, the scene component and the
 * noting hooks write to the shared Notebook, each note with the scene active at that moment, so a
 * single list shows both the order of the stages and the point where the scene changed. A test
 * that loads calls CreateManager first, starts a load and then steps frames until the manager is
 * idle.
 */
#include <stdexcept>

#include "engine/scene/scene.h"
#include "sdk/core/scene/loading/loading_manager.h"
#include "tests/sdk/core/scene/scene_block_test.h"

namespace sdk {
namespace {

using engine::Scenes;
using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using tests::Notebook;

// The text is taken by value because the coroutine keeps it in its own frame; a reference to a
// caller's temporary would dangle once that caller has returned.
engine::Routine NoteAndWait(std::string text) {
  Notebook::notes.push_back(text + " in " + Scenes::Active().Name());
  co_await engine::Frames(2);
}

// Throws only after a frame has passed, so the exception comes out of a resumed routine and not
// out of the call that made it.
engine::Routine Fail(const Loading&) {
  co_await engine::NextFrame();
  throw std::runtime_error("broken");
}

class Curtain final : public LoadingScreen {
  engine::Routine FadeIn() override { return NoteAndWait("cover"); }
  engine::Routine FadeOut() override { return NoteAndWait("uncover"); }
};

class Stagehand final : public engine::Component, public ISceneInitializator {
  engine::Routine InitializeBeforeLoadingEnds(const Loading&) override { return NoteAndWait("initialise"); }
};

class LoadingTest : public tests::SceneBlockTest {
 protected:
  LoadingTest() {
    engine::RegisterType<Curtain>("Curtain");
    engine::RegisterType<Stagehand>("Stagehand");
    files.Write("prefabs/curtain.json", R"({"Curtain": {}})");
    files.Write("scenes/Home.json", R"({"children": []})");
    files.Write("scenes/Hub.json", R"({"children": []})");
    files.Write("scenes/Cave.json", R"({"children": [{"name": "Hand", "Stagehand": {}}]})");
    // Lost refers to a scene that has no file and Blank to no scene at all, which gives two
    // different ways to fail. Tour has a null between its two levels.
    files.Write("tables/tour.json", R"({"type": "LevelInfo", "assets": {
      "Home": {"m_sceneName": "Home"}, "Cave": {"m_sceneName": "Cave"}, "Lost": {"m_sceneName": "Lost"}, "Blank": {},
      "Tour": {"type": "LevelCollection", "m_levels": ["#Home", null, "#Cave"]}}})");
    // Comes after the files are written, since it needs Home.json. It gives each test an active
    // scene to leave or to stay in.
    Scenes::Load("Home");
  }

  // The extra fields are pasted in behind the screen's value, inside the same object, so a
  // non-empty argument has to begin with a comma.
  void CreateManager(const std::string& moreFields = "") {
    files.Write("resources/LoadingManager.json",
                R"({"LoadingManager": {"m_defaultLoadingScreen": "prefabs/curtain")" + moreFields + "}}");
    LoadingManager::CreateAtStartUp();
    // Failed loads count too: three failures in a row give 3.
    LoadingManager::OnLoadingFinished.Subscribe(&owner, [this] { ++finishes; });
  }
  // Waits until no loading is in progress, then allows two more frames for the screen to go before
  // looking for a leftover one. A failed ASSERT leaves this helper only, and the calling test goes
  // on.
  void RunToTheEnd() {
    ASSERT_TRUE(RunUntil([] { return !LoadingManager::LoadingInprogress(); }));
    RunFrames(2);
    EXPECT_FALSE(engine::FindComponent<Curtain>());
  }
  // Tests compare the returned addresses, which relies on repeated loads of one path giving the
  // same object.
  static LevelInfo* Level(const std::string& name) { return &Load<LevelInfo>("tables/tour#" + name); }

  int finishes = 0;
};

TEST_F(LoadingTest, RunsItsStagesInOrderAndOneLoadingAtATime) {
  CreateManager();
  // The inner lambda holds its own copy of the name, because it is called after hook has returned.
  const auto hook = [](std::string name) { return [name](const Loading&) { return NoteAndWait(name); }; };
  const auto progress = LoadingManager::StartLoading(Level("Cave"), {.CleanMemoryBetweenScenes = true,
                                                                     .PreLoadingStarts = hook("before"),
                                                                     .LoadingStarted = hook("started"),
                                                                     .LoadingFinished = hook("finished")});
  // Refused while the first load is in progress. The refusal shows as an empty result and one
  // warning, and the load of Cave goes on undisturbed.
  EXPECT_FALSE(LoadingManager::StartLoading(Level("Home")));
  ASSERT_TRUE(RunUntil([&] { return progress->CurrentState() == LoadingStates::LoadingScreenFadeOutCompleted; }));
  // The load is not over in this state, so progress stands at 0.9 and not at 1.
  EXPECT_FLOAT_EQ(progress->Progress(), 0.9f);
  RunToTheEnd();

  // The scene changes between "started" and "initialise", while the curtain covers the view, and
  // the curtain lifts only after the initialiser is done.
  EXPECT_THAT(Notebook::notes, ElementsAre("before in Home", "cover in Home", "started in Home", "initialise in Cave",
                                           "uncover in Cave", "finished in Cave"));
  EXPECT_EQ(progress->CurrentState(), LoadingStates::Finished);
  EXPECT_EQ(LoadingManager::CurrentLevel(), Level("Cave"));
  EXPECT_THAT(log.Warnings(), ElementsAre("[WARNING] Loading can't be started. Reason: Loading in progress"));
  EXPECT_THAT(log.Errors(), IsEmpty());
}

TEST_F(LoadingTest, ADisabledLoadingSaysWhyUntilItIsEnabled) {
  CreateManager();
  LoadingManager::DisableLoading("Showing the tutorial");
  EXPECT_FALSE(LoadingManager::StartLoading(Level("Cave")));
  EXPECT_THAT(log.Warnings(), ElementsAre("[WARNING] Loading can't be started. Reason: Showing the tutorial"));

  LoadingManager::EnableLoading();
  ASSERT_TRUE(LoadingManager::StartLoading(Level("Cave"), {.CleanMemoryBetweenScenes = true}));
  ASSERT_TRUE(RunUntil([] {
    const Curtain* curtain = engine::FindComponent<Curtain>();
    return curtain && curtain->FullyOpened();
  })) << "The screen is fully open once it has faded in";
  RunToTheEnd();
  EXPECT_EQ(Scenes::Active().Name(), "Cave");
  EXPECT_TRUE(LoadingManager::CurrentLoadingSettings().CleanMemoryBetweenScenes) << "Those of the scene asked for";
}

TEST_F(LoadingTest, AHookMayFailOrChooseTheLevel) {
  CreateManager();
  // With no hook to supply a level there is nothing to load, so the start is refused.
  EXPECT_FALSE(LoadingManager::StartLoadingAndWaitForLevelInfo({}));
  // The level is handed over through response. The empty routine gives the manager nothing to wait
  // for.
  const auto chooseCave = [](const Loading&, auto& response) {
    response.NewLevelInfo = Level("Cave");
    return engine::Routine();
  };
  // The started hook throws, yet the load continues: the exception is logged and the later hook
  // still gets to choose Cave.
  LoadingManager::StartLoadingAndWaitForLevelInfo(
      {.UseAsyncLoad = true, .LoadingStarted = Fail, .LoadingCustomActionsBeforeLoadingNextScene = chooseCave});
  RunToTheEnd();
  EXPECT_EQ(Scenes::Active().Name(), "Cave");
  EXPECT_THAT(log.Errors(), Contains("[ERROR] Exception in loading started callback: Exception:broken"));
}

TEST_F(LoadingTest, AFailureWithoutFallbackTakesTheScreenAway) {
  CreateManager();
  // The cast gives the list one element type, without which it would not compile. Each start is
  // accepted, even the one with a null level, and the failure comes afterwards with Home still
  // active.
  for (LevelInfo* level : {Level("Lost"), Level("Blank"), static_cast<LevelInfo*>(nullptr)}) {
    ASSERT_TRUE(LoadingManager::StartLoading(level));
    RunToTheEnd();
    EXPECT_EQ(Scenes::Active().Name(), "Home");
  }
  EXPECT_EQ(finishes, 3);
  EXPECT_TRUE(log.Contains("[ERROR] Something wen't wrong loading the scene: Lost. The scene isn't active"));
}

TEST_F(LoadingTest, AFailureOrCancellationLeadsToTheFallbackLevel) {
  CreateManager(R"(, "m_fallbackIfError": true, "m_fallbackLevel": "tables/tour#Cave")");
  LoadingManager::StartLoading(Level("Lost"));
  RunToTheEnd();
  EXPECT_EQ(Scenes::Active().Name(), "Cave");

  LoadingManager::StartLoading(Level("Home"));
  LoadingManager::CancelLoading();
  // By now the fallback to Cave is under way, so a second cancellation only logs the warning.
  LoadingManager::CancelLoading();
  RunToTheEnd();
  EXPECT_EQ(Scenes::Active().Name(), "Cave");
  // Lost and its fallback make 2, the cancelled Home and its fallback make 2 more.
  EXPECT_EQ(finishes, 4);
  EXPECT_THAT(log.Warnings(), ElementsAre("[WARNING] Fallback loading is already in process."));
}

TEST_F(LoadingTest, AFailingFallbackIsTriedOnce) {
  CreateManager(R"(, "m_fallbackIfError": true, "m_fallbackLevel": "tables/tour#Lost")");
  LoadingManager::StartLoading(Level("Blank"));
  RunToTheEnd();
  // Blank fails, then the fallback Lost fails as well. A count of 2 shows that a failing fallback
  // starts no further one.
  EXPECT_EQ(finishes, 2);
}

TEST_F(LoadingTest, TheMainSceneStaysWhileLevelsChange) {
  CreateManager(R"(, "m_useMainSceneAndAdditiveMode": true, "m_mainSceneName": "Hub")");
  LoadingManager::StartLoading(Level("Cave"));
  RunToTheEnd();
  // Hub stays loaded beside the level without being the active scene, while Home, which was there
  // before, is unloaded.
  EXPECT_EQ(Scenes::Active().Name(), "Cave");
  EXPECT_TRUE(Scenes::Find("Hub"));
  EXPECT_FALSE(Scenes::Find("Home"));
}

TEST_F(LoadingTest, ACollectionPassesOverEmptyEntriesAndLoopsWhenAsked) {
  const auto& tour = Load<LevelCollection>("tables/tour#Tour");
  // The order is Home, null, Cave, so the step from Home passes over index 1. Cave has a successor
  // only with looping, which wraps to Home. Lost is not in the collection and has no neighbour
  // even then.
  EXPECT_EQ(tour.GetNextLevel(Level("Home"), false), Level("Cave"));
  EXPECT_EQ(tour.GetNextLevel(Level("Cave"), false), nullptr);
  EXPECT_EQ(tour.GetNextLevel(Level("Cave"), true), Level("Home"));
  EXPECT_EQ(tour.GetNextLevel(Level("Lost"), true), nullptr);
  EXPECT_EQ(tour.GetPreviousLevel(Level("Cave"), false), Level("Home"));
  EXPECT_EQ(tour.GetPreviousLevel(Level("Home"), true), Level("Cave"));
  // Index 3 is asked for only if index 1 gave null, so the two errors below prove that both calls
  // ran.
  EXPECT_FALSE(tour.GetLevelAtIndex(1) || tour.GetLevelAtIndex(3));
  EXPECT_THAT(log.Errors(), ElementsAre("[ERROR] Level at position:1 in:Tour is null.",
                                        "[ERROR] Level index out of range in level collection: Tour Min:0 Max:2"));
}

}  // namespace
}  // namespace sdk
