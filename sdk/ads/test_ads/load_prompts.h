#pragma once

#include <string>

#include "engine/core/tasks/task.h"
#include "engine/scene/component.h"

namespace engine::ui {
class Button;
class CanvasGroup;
class Rectangle;
class Slider;
class Text;
}  // namespace engine::ui

namespace sdk::ads {

/// Stands for one load: the tester may let it run out, skip to its success, cancel it or make it longer.
class AdLoadPrompt final : public engine::Component {
 public:
  static constexpr char kTemplate[] = "PelkoDummyAds/AdLoadPrompt";
  static void Describe(engine::Type<AdLoadPrompt>& type);

  /// Whether the load succeeded. It runs on unscaled time; afterwards the prompt is invisible but keeps its place.
  engine::Task<bool> Run(const std::string& adUnitId, const std::string& adName, engine::TimeSpan loadTime);
  bool IsCompleted() const { return result.GetTask().IsDone(); }

 private:
  engine::Routine Progress();
  void CompletePrompt(bool success);

  engine::Ref<engine::ui::CanvasGroup> group;
  engine::Ref<engine::ui::Text> header;
  engine::Ref<engine::ui::Text> adUnitIdLabel;
  engine::Ref<engine::ui::Button> cancelButton;
  engine::Ref<engine::ui::Button> addTimeButton;
  engine::Ref<engine::ui::Button> skipButton;
  engine::Ref<engine::ui::Slider> progressBar;
  engine::TimeSpan _loadTime;
  engine::TimeSpan _elapsedTime;
  engine::CompletionSource<bool> result;
};

/// Stacks the prompts of the loads that are running, clear of notches and the banner. It exists while there is one,
/// across scene loads, and only the prompts take touches.
class LoadAdPromptContainer final : public engine::Component {
 public:
  static constexpr char kTemplate[] = "PelkoDummyAds/LoadAdPromptContainer";
  static void Describe(engine::Type<LoadAdPromptContainer>& type);

  static engine::Task<bool> Show(std::string adUnitId, std::string adName, engine::TimeSpan adLoadDuration);

 private:
  void OnEnable() override { StartRoutine(StartSafeAreaUpdater()); }
  engine::Routine StartSafeAreaUpdater();
  void UpdateSafeArea();
  /// Those before a running prompt stay, so that its buttons do not move under the tester's finger.
  void RemoveLastInvisiblePrompts();

  static inline engine::Ref<LoadAdPromptContainer> _instance;
  /// The prompts that are running in it.
  int _usageCounter = 0;
  engine::Ref<engine::ui::Rectangle> _promptContainer;
};

}  // namespace sdk::ads
