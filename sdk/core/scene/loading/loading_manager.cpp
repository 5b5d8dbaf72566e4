/*
 * Takes the game from one level to another behind a loading screen, one loading at a time.
 * StartLoading asks CanLoadingStarts, Prepare puts the shared Loading into `active`, and Run
 * awaits the stages in turn, from the first hook to the screen's closing. The stages share that
 * Loading and report their steps to its progress, whose total is worked out beforehand. Success,
 * failure and CancelLoading all end in Finish, which clears `active`, stops the routines and may
 * start the fallback level.
 */
#include "sdk/core/scene/loading/loading_manager.h"

#include <array>
#include <functional>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "platform/device.h"

namespace sdk {
namespace {

using engine::Log;
using engine::Scenes;
using enum LoadingStates;

// Has to match the IncreaseProgress calls of the stages that Run awaits. With all four hooks and
// the memory cleaning it gives 4 + 4 + 2 = 10. The scene's initializators are not known yet;
// InitializeScene adds them later.
int ExpectedSteps(const LoadingSettings& settings) {
  // The screen's two fades, the scene's load and its initialisation.
  constexpr int kAlways = 4;
  return kAlways + !!settings.PreLoadingStarts + !!settings.LoadingStarted +
         !!settings.LoadingCustomActionsBeforeLoadingNextScene + !!settings.LoadingFinished +
         (settings.CleanMemoryBetweenScenes ? 2 : 0);
}

/// "<introduction> <object>:<type> Exception:"
std::string Blame(std::string_view introduction, const engine::Component* component) {
  return fmt::format("{} {}:{} Exception:", introduction, component ? component->GetObject().Name() : "",
                     component ? component->GetType().name : "");
}

/// Makes and runs a routine. An exception ends only that one, and is logged after `message`.
engine::Routine Guarded(std::string message, std::function<engine::Routine()> makeRoutine) {
  try {
    // Made inside the try, so that an exception thrown while the routine is being created is
    // caught too.
    engine::Routine routine = makeRoutine();
    co_await routine;
  } catch (const std::exception& error) {
    Log::Error("{}{}", message, error.what());
  }
}

engine::Routine RunHook(Loading& loading, const LoadingCodeInjectionAsync& hook, LoadingStates state,
                        std::string message) {
  // A missing hook reports no step, just as ExpectedSteps counts none for it.
  if (!hook) co_return;
  // Capturing by reference works because this routine stays at the wait below, with its frame
  // alive, until the hook has ended.
  engine::Routine guarded = Guarded(std::move(message), [&] { return hook(loading); });
  co_await guarded;
  // Reached even when the hook threw, so a faulty hook does not hold the progress back.
  loading.progress->IncreaseProgress(state);
}

engine::Routine RunCustomActions(Loading& loading) {
  const auto& hook = loading.settings.LoadingCustomActionsBeforeLoadingNextScene;
  if (!hook) co_return;
  // The hook sees the level chosen so far and may answer with another. After
  // StartLoadingAndWaitForLevelInfo the level is still null here, and this answer is what supplies
  // it.
  LoadingCustomActionsBeforeLoadingNextSceneResponse response{.LevelInfo = loading.level};
  engine::Routine guarded = Guarded("[ERROR] Error in callback LoadingCustomActionsBeforeLoadingNextScene Exception: ",
                                    [&] { return hook(loading, response); });
  co_await guarded;
  if (response.LevelInfoOverriden()) {
    Log::Info("[LoadingManager] Level info overriden. Previous: {0} New: {1}",
              loading.level ? loading.level->ToString() : "", response.NewLevelInfo->ToString());
    // Has to happen before LoadScene, which takes the scene's name from this level.
    loading.level = response.NewLevelInfo;
  }
  loading.progress->IncreaseProgress(CustomActionsBeforeLoadingNextSceneCompleted);
}

bool IsMainScene(const engine::Scene& scene) {
  return LoadingManager::UseMainSceneAndAdditiveLoading() && scene.Name() == LoadingManager::MainSceneName();
}

engine::Routine CleanMemory(Loading& loading) {
  if (!loading.settings.CleanMemoryBetweenScenes) co_return;
  engine::Scene& previous = Scenes::Active();
  if (previous.Name() != LoadingManager::EMPTY_SCENE_NAME) {
    // The empty scene becomes active before the previous one is unloaded, so there is an active
    // scene throughout.
    Scenes::SetActive(Scenes::CreateEmpty(std::string(LoadingManager::EMPTY_SCENE_NAME)));
    // The main scene stays open through all loadings in additive mode.
    if (!IsMainScene(previous)) {
      const engine::SceneRequest unload = Scenes::Unload(previous);
      co_await unload;
    }
  }
  // Both steps are reported even if the empty scene was already active, since ExpectedSteps has
  // counted two.
  loading.progress->IncreaseProgress(EmptySceneLoaded);
  // Objects free their memory as they are destroyed, and assets stay for the life of the world.
  loading.progress->IncreaseProgress(UnusedAssetsUnloaded);
}

/// The newest open scene of that name.
engine::Scene* FindNewest(std::string_view name) {
  engine::Scene* newest = nullptr;
  for (const auto& scene : Scenes::All()) {
    // Goes on after a match, so the last one wins. When a level is loaded again additively, the
    // old and the new scene share a name for a while.
    if (scene->Name() == name) newest = scene.get();
  }
  return newest;
}

engine::Routine InitializeScene(Loading& loading) {
  // Collected as references before any of them runs, because an initializator may change the scene
  // while the others wait for their turn.
  std::vector<engine::Ref<engine::Component>> initializators;
  for (ISceneInitializator* found : Scenes::Active().Root().GetAllInChildren<ISceneInitializator>()) {
    initializators.push_back(dynamic_cast<engine::Component*>(found));
  }
  // The total grows before the first one runs: three initializators add three steps, which the
  // loop then reports one by one.
  loading.progress->IncreaseMaxSteps(static_cast<int>(initializators.size()));
  for (engine::Component* component : initializators) {
    // The cast gives null for an empty reference, which is passed over but still reports its step.
    if (auto* initializator = dynamic_cast<ISceneInitializator*>(component)) {
      engine::Routine guarded = Guarded(Blame("[ERROR] Exception initializing the scene in:", component),
                                        [&] { return initializator->InitializeBeforeLoadingEnds(loading); });
      co_await guarded;
    }
    // Repeats the state that LoadScene reported. CancelLoading still accepts it, so a loading can
    // be cancelled between initializators.
    loading.progress->IncreaseProgress(NewSceneLoaded);
  }
  loading.progress->IncreaseProgress(NewSceneInitialized);
}

bool HasScene(const LevelInfo* level) {
  if (!level) {
    Log::Error("[ERROR] Without a level info we can't load a new level with its scene.");
  } else if (level->SceneName().empty()) {
    Log::Error("[ERROR] Scene of level info: {0} can't be null or empty", level->Name());
  }
  return level && !level->SceneName().empty();
}

}  // namespace

void LoadingManager::Describe(engine::Type<LoadingManager>& type) {
  type.Field("m_defaultLoadingScreen", &LoadingManager::m_defaultLoadingScreen).Optional();
  type.Field("m_verboseLogs", &LoadingManager::m_verboseLogs);
  type.Field("m_fallbackIfError", &LoadingManager::m_fallbackIfError);
  type.Field("m_fallbackLevel", &LoadingManager::m_fallbackLevel).Optional();
  type.Field("m_useMainSceneAndAdditiveMode", &LoadingManager::m_useMainSceneAndAdditiveMode);
  type.Field("m_mainSceneName", &LoadingManager::m_mainSceneName);
  type.Field("m_autoInitializeLevelOnPlay", &LoadingManager::m_autoInitializeLevelOnPlay);
  type.Field("m_levelToInitializeOnPlay", &LoadingManager::m_levelToInitializeOnPlay).Optional();
  type.Field("m_defaultLoadingSettings", &LoadingManager::m_defaultLoadingSettings);
}

void LoadingManager::CreateAtStartUp() {
  // An instance that already exists is kept, and no second one is made from the prefab.
  if (Instance()) return;
  const std::string path = fmt::format("resources/{}", PREFAB_RESOURCES_PATH);
  const auto* prefab = engine::Assets::Exists(path) ? engine::Assets::Load<engine::Prefab>(path) : nullptr;
  if (prefab) {
    prefab->Instantiate();
  } else {
    Log::Error("[ERROR] LoadingManager not found in resources folder: {}", PREFAB_RESOURCES_PATH);
  }
}

void LoadingManager::OnCreateInstance() { GetObject().KeepAcrossScenes(); }

void LoadingManager::OnStart() {
  if (m_useMainSceneAndAdditiveMode) LoadMainSceneIfNotLoaded();
  // A loading that was started before this point takes precedence over the automatic
  // initialisation.
  if (!m_autoInitializeLevelOnPlay || !m_levelToInitializeOnPlay || active) return;
  if (!platform::GetDevice().App().isDevelopmentBuild) return;
  // This path loads no scene and only runs the initializators of the open one, so that one must
  // already be the level's scene.
  if (Scenes::Active().Name() != m_levelToInitializeOnPlay->SceneName()) {
    Log::Error(
        "[ERROR] Wrong scene. You are trying to auto initialize a level: {0} which scene is different to the current "
        "opened one: {1}",
        m_levelToInitializeOnPlay->Name(), Scenes::Active().Name());
    return;
  }
  currentLevel = m_levelToInitializeOnPlay;
  // One step is enough as a start: it stands for NewSceneInitialized, and InitializeScene adds one
  // for each initializator.
  StartRoutine(InitializeOpenScene(Prepare(currentLevel, m_defaultLoadingSettings, 1)));
}

std::shared_ptr<LoadingProgress> LoadingManager::StartLoading(LevelInfo* level) {
  // Without a manager, empty settings are passed on just to reach CanLoadingStarts, which logs the
  // error and leads to a null result.
  return StartLoading(level, Instance() ? Instance()->m_defaultLoadingSettings : LoadingSettings());
}

std::shared_ptr<LoadingProgress> LoadingManager::StartLoading(LevelInfo* level, LoadingSettings settings) {
  if (!CanLoadingStarts()) return nullptr;
  LoadingManager& manager = *Instance();
  // Held locally, so the progress can be returned even if the loading ends, and `active` is
  // cleared, before StartRoutine returns.
  const std::shared_ptr<Loading> loading = manager.Prepare(level, settings, ExpectedSteps(settings));
  manager.StartRoutine(manager.Run(loading));
  return loading->progress;
}

std::shared_ptr<LoadingProgress> LoadingManager::StartLoadingAndWaitForLevelInfo(LoadingSettings settings) {
  // A null level is accepted here only because the hook can supply one before LoadScene checks it.
  if (settings.LoadingCustomActionsBeforeLoadingNextScene) return StartLoading(nullptr, std::move(settings));
  // Asked first, so that when loading is not possible anyway, only that reason is logged.
  if (CanLoadingStarts()) {
    Log::Error(
        "[ERROR] Can't use StartLoadingAndWaitForLevelInfo without providing an implementation of: "
        "LoadingCustomActionsBeforeLoadingNextScene in the LoadingSettings.");
  }
  return nullptr;
}

bool LoadingManager::CanLoadingStarts() {
  if (!Instance()) {
    Log::Error(
        "[ERROR] In order to use the Loading system you need to have the component LoadingManager in the scene.");
    return false;
  }
  // A running loading is named as the reason even if loading is disabled as well.
  const std::optional<std::string> reason = Instance()->active ? "Loading in progress" : Instance()->m_disabledReason;
  if (reason) Log::Warning("[WARNING] Loading can't be started. Reason: {}", *reason);
  return !reason;
}

void LoadingManager::CancelLoading() {
  if (!LoadingInprogress()) return;
  const LoadingStates state = ActiveLoadingProgress()->CurrentState();
  // Relies on the order of the LoadingStates values: whatever comes after NewSceneLoaded is too
  // late to cancel.
  if (state > NewSceneLoaded) {
    Log::Warning("[WARNING] Loading can't be canceled in the current state: {0}", engine::EnumName(state));
  } else if (Instance()->m_fallBackInProcess) {
    Log::Warning("[WARNING] Fallback loading is already in process.");
  } else {
    // Cancelling counts as a failure, so the fallback level is loaded next if one is set up.
    Instance()->Finish(true);
  }
}

void LoadingManager::DisableLoading(std::string reason) {
  // The reason lasts until EnableLoading, or until Finish clears it at the end of a running
  // loading.
  if (Instance()) Instance()->m_disabledReason = std::move(reason);
}

void LoadingManager::EnableLoading() {
  if (Instance()) Instance()->m_disabledReason.reset();
}

std::shared_ptr<LoadingProgress> LoadingManager::ActiveLoadingProgress() {
  return Instance() && Instance()->active ? Instance()->active->progress : nullptr;
}

void LoadingManager::LoadMainSceneIfNotLoaded() {
  if (!UseMainSceneAndAdditiveLoading()) {
    Log::Error("[ERROR] Can't load main scene without additive mode ON");
  } else if (MainSceneName().empty()) {
    Log::Error("[ERROR] Can't load main scene because is null or empty.");
  } else if (!Scenes::Find(MainSceneName())) {
    // Additive, so that the scene already open stays open beside it.
    Scenes::Load(MainSceneName(), engine::LoadMode::kAdditive);
  }
}

std::shared_ptr<Loading> LoadingManager::Prepare(LevelInfo* level, const LoadingSettings& settings, int steps) {
  // Each loading gets its own token, which Finish hands back to the same progress when it ends.
  m_loadingProgressToken = engine::NewGuid();
  auto progress = std::make_shared<LoadingProgress>(steps, m_verboseLogs, m_loadingProgressToken);
  active = std::make_shared<Loading>(Loading{settings, std::move(progress), level});
  return active;
}

// `loading` is taken by value: the stages hold references into it, and it must outlive Finish
// clearing `active`.
engine::Routine LoadingManager::Run(std::shared_ptr<Loading> loading) {
  const LoadingSettings& settings = loading->settings;
  if (m_verboseLogs) {
    Log::Info("[LoadingManager] <b>Loading started. NextLevel: {0} LoadingSettings: {1}</b>",
              loading->level ? loading->level->ToString() : "", settings.ToString());
  }
  OnLoadingStarted.Raise();

  // The order matters. The screen opens before scenes are swapped, the custom actions may change
  // the level before it is loaded, and the initializators need the new scene to be active.
  std::array stages{
      RunHook(*loading, settings.PreLoadingStarts, PreStartCallbackCompleted,
              "[ERROR] Error in pre loading started callback "),
      OpenScreen(*loading),
      RunHook(*loading, settings.LoadingStarted, LoadingStartedCallbackCompleted,
              "[ERROR] Exception in loading started callback: Exception:"),
      CleanMemory(*loading),
      RunCustomActions(*loading),
      LoadScene(*loading),
      InitializeScene(*loading),
      CloseScreen(*loading),
  };
  // A stage may fail the loading, or a hook cancel it, without this routine reaching a wait at which to stop.
  for (engine::Routine& stage : stages) {
    // Comparing with this very loading, not just with null, also stops the routine when a fallback
    // or another loading has taken its place.
    if (active != loading) co_return;
    co_await stage;
  }
  Finish(false);
}

engine::Routine LoadingManager::InitializeOpenScene(std::shared_ptr<Loading> loading) {
  co_await InitializeScene(*loading);
  // An initializator may have cancelled the loading, in which case Finish has already run and
  // `active` is no longer this one.
  if (active == loading) Finish(false);
}

engine::Routine LoadingManager::OpenScreen(Loading& loading) {
  // A screen in the settings comes before the default one. A fallback loading gets the failed
  // loading's screen this way and goes on using it.
  m_activeLoadingScreen = loading.settings.LoadingScreen;
  if (!m_activeLoadingScreen && m_defaultLoadingScreen) {
    m_activeLoadingScreen = m_defaultLoadingScreen->Instantiate<LoadingScreen>();
  }
  if (LoadingScreen* screen = m_activeLoadingScreen) {
    // The screen has to survive the unloading of the scene it was created in.
    screen->GetObject().KeepAcrossScenes();
    engine::Routine guarded = Guarded(Blame("[ERROR] Exception opening the loading screen:", screen),
                                      [&] { return screen->OpenAndFadeIn(loading); });
    co_await guarded;
  } else {
    Log::Error("[ERROR] You need to setup a default loading screen or a custom one. Loading will continue.");
  }
  loading.progress->IncreaseProgress(LoadingScreenFadeInCompleted);
}

engine::Routine LoadingManager::LoadScene(Loading& loading) {
  if (!HasScene(loading.level)) {
    // Ends the loading from inside a stage; Run sees that `active` has changed and awaits no
    // further stage.
    Finish(true);
    co_return;
  }
  currentLevel = loading.level;
  currentSettings = loading.settings;
  const std::string name = loading.level->SceneName();
  // Remembered before the load, because the active scene may be another one afterwards.
  const engine::Ref<engine::Scene> previous = &Scenes::Active();
  const auto mode = m_useMainSceneAndAdditiveMode ? engine::LoadMode::kAdditive : engine::LoadMode::kSingle;

  // Both ways of loading give a request, so the waits and the check of the result below serve
  // either.
  const engine::SceneRequest request =
      loading.settings.UseAsyncLoad ? Scenes::LoadAsync(name, mode) : Scenes::Load(name, mode);
  co_await engine::NextFrame();
  co_await request;
  if (request.Succeeded() && mode == engine::LoadMode::kAdditive) {
    // An additive load leaves the old scene open. The new one is made active first, then the old
    // one is unloaded, unless it is the main scene or already gone.
    Scenes::SetActive(*FindNewest(name));
    if (previous && !IsMainScene(*previous)) Scenes::Unload(*previous);
  }
  // The name is checked too, since the initializators are looked up in whichever scene is active.
  if (request.Succeeded() && Scenes::Active().Name() == name) {
    loading.progress->IncreaseProgress(NewSceneLoaded);
  } else {
    Log::Error("[ERROR] Something wen't wrong loading the scene: {}. The scene isn't active", name);
    Finish(true);
  }
}

engine::Routine LoadingManager::CloseScreen(Loading& loading) {
  // Built while the screen still exists, as it may be gone after closing. The finished hook uses
  // the same text.
  const std::string blame = Blame("[ERROR] Exception closing the loading screen:", m_activeLoadingScreen);
  if (LoadingScreen* screen = m_activeLoadingScreen) {
    engine::Routine guarded = Guarded(blame, [screen] { return screen->CloseAndFadeOut(); });
    co_await guarded;
  }
  loading.progress->IncreaseProgress(LoadingScreenFadeOutCompleted);
  engine::Routine finished = RunHook(loading, loading.settings.LoadingFinished, FinishedCallbackCompleted, blame);
  co_await finished;
}

// Needs a loading in `active`. The members are moved into locals first, because a handler of
// OnLoadingFinished or the fallback may start a new loading that fills them again.
void LoadingManager::Finish(bool failed) {
  const bool wasFallback = std::exchange(m_fallBackInProcess, false);
  const engine::Ref<LoadingScreen> screen = std::exchange(m_activeLoadingScreen, nullptr);
  std::exchange(active, nullptr)->progress->LoadingFinished(m_loadingProgressToken);
  // Cleared before the fallback starts, or CanLoadingStarts would refuse it.
  m_disabledReason.reset();
  // Comes before the event, so that a loading started by one of its handlers is not stopped as
  // well.
  StopAllRoutines();
  OnLoadingFinished.Raise();

  // A fallback that fails does not start another, which would go on without end. If a handler has
  // already started a loading, that one is left to run.
  if (failed && !wasFallback && m_fallbackIfError && m_fallbackLevel && !active) {
    // Set before the start, so that CancelLoading refuses to cancel the fallback, and a failure of
    // it is recognised as such.
    m_fallBackInProcess = true;
    // The screen is passed on and stays open; the fallback's own Finish deals with it.
    if (StartLoading(m_fallbackLevel, {.CleanMemoryBetweenScenes = true, .LoadingScreen = screen})) return;
    m_fallBackInProcess = false;
  }
  // Kept if a loading started by a handler has taken over this same screen.
  if (screen && screen != m_activeLoadingScreen) screen->GetObject().Destroy();
  // Beside the persistent scene, one scene has to stay open.
  if (Scenes::Active().Name() == EMPTY_SCENE_NAME && Scenes::All().size() > 2) Scenes::Unload(Scenes::Active());
}

}  // namespace sdk
