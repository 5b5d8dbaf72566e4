/*
 * Lets a tester watch and steer simulated loads. Show() puts a prompt into a shared container,
 * which it creates for the first load and destroys after the last, and waits for the prompt's
 * result. The prompt ends through its timer or a button, whichever comes first. Meanwhile the
 * container keeps adjusting its margins to the safe area.
 */
#include "sdk/ads/test_ads/load_prompts.h"

#include <ranges>

#include "engine/core/clock.h"
#include "engine/scene/screen.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/text/text.h"
#include "sdk/ads/banner_safe_area.h"
#include "sdk/ads/test_ads/templates.h"

namespace sdk::ads {
namespace {

// The area is polled, so the prompts may overlap a banner that has just appeared for about this
// long.
constexpr double kSafeAreaPollSeconds = 0.3;

}  // namespace

void AdLoadPrompt::Describe(engine::Type<AdLoadPrompt>& type) {
  type.Field("group", &AdLoadPrompt::group).Default(".");
  type.Field("header", &AdLoadPrompt::header).Default("ad-load-header");
  type.Field("adUnitIdLabel", &AdLoadPrompt::adUnitIdLabel).Default("ad-unit-id-label");
  type.Field("cancelButton", &AdLoadPrompt::cancelButton).Default("cancel-button");
  type.Field("addTimeButton", &AdLoadPrompt::addTimeButton).Default("add-time-button");
  type.Field("skipButton", &AdLoadPrompt::skipButton).Default("skip-button");
  type.Field("progressBar", &AdLoadPrompt::progressBar).Default("progress-bar-container");
}

engine::Task<bool> AdLoadPrompt::Run(const std::string& adUnitId, const std::string& adName,
                                     engine::TimeSpan loadTime) {
  _loadTime = loadTime;
  header->SetText(adName + " loading");
  adUnitIdLabel->SetText(adUnitId);
  cancelButton->onClick.Subscribe(this, [this] { CompletePrompt(false); });
  skipButton->onClick.Subscribe(this, [this] { CompletePrompt(true); });
  // Lengthens the whole load, so the bar moves back: 1 s of 2 s shows 0.5, and after a click 1 s
  // of 3 s shows a third.
  addTimeButton->onClick.Subscribe(this, [this] { _loadTime += engine::TimeSpan::FromSeconds(1); });
  StartRoutine(Progress());
  return result.GetTask();
}

engine::Routine AdLoadPrompt::Progress() {
  while (true) {
    // Waiting first means that even a load time of zero ends after Run() has returned its task.
    co_await engine::NextFrame();
    _elapsedTime += engine::TimeSpan::FromSeconds(engine::Clock::UnscaledDeltaTime());
    // Leaving here also keeps a load time of zero out of the division below.
    if (_elapsedTime >= _loadTime) break;
    progressBar->SetValue(static_cast<float>(_elapsedTime.TotalSeconds() / _loadTime.TotalSeconds()));
  }
  CompletePrompt(true);
}

void AdLoadPrompt::CompletePrompt(bool success) {
  // The timer and the buttons can each get here; the first result stands and later ones are
  // ignored.
  result.TrySetResult(success);
  group->SetAlpha(0);
  // Stops Progress() when a button has ended the load early.
  StopAllRoutines();
}

void LoadAdPromptContainer::Describe(engine::Type<LoadAdPromptContainer>& type) {
  type.Field("promptContainer", &LoadAdPromptContainer::_promptContainer);
}

engine::Task<bool> LoadAdPromptContainer::Show(std::string adUnitId, std::string adName,
                                               engine::TimeSpan adLoadDuration) {
  if (!_instance) _instance = &DummyTemplate<LoadAdPromptContainer>().Instantiate();
  AdLoadPrompt& prompt = DummyTemplate<AdLoadPrompt>().Instantiate(&_instance->_promptContainer->GetObject());
  // Counted before the wait, so that another load which ends meanwhile does not destroy the
  // container under this prompt.
  ++_instance->_usageCounter;
  const bool success = co_await prompt.Run(adUnitId, adName, adLoadDuration);
  _instance->RemoveLastInvisiblePrompts();
  if (--_instance->_usageCounter == 0) std::exchange(_instance, nullptr)->GetObject().Destroy();
  co_return success;
}

// Goes from the end and stops at the first running prompt. With A, B and C, if B ends first it
// stays, since C is still running; when C ends, both go and A remains.
void LoadAdPromptContainer::RemoveLastInvisiblePrompts() {
  for (engine::Object* prompt : _promptContainer->GetObject().Children() | std::views::reverse) {
    if (!prompt->Get<AdLoadPrompt>()->IsCompleted()) break;
    prompt->Destroy();
  }
}

engine::Routine LoadAdPromptContainer::StartSafeAreaUpdater() {
  while (true) {
    UpdateSafeArea();
    co_await engine::RealSeconds(kSafeAreaPollSeconds);
  }
}

void LoadAdPromptContainer::UpdateSafeArea() {
  const engine::Rect area = GetBannerAdjustedSafeArea();
  const float scale = engine::ui::Canvas::ScaleFactor();
  // Margins are in canvas units. With a screen height of 2000, an area from y 200 to 1900 and a
  // scale of 2, the top gets 50 and the bottom 100.
  _promptContainer->SetMargin({0, (engine::Screen::Height() - area.Max().y) / scale, 0, area.y / scale});
}

}  // namespace sdk::ads
