/*
 * Drives the multiplier screens with sample values, to try them out. The sample classes hand fixed
 * lists straight to screens, while Play builds full parameters, goes through a container and logs
 * how the reward ended. A separate component edits just the base amount and the arrow speed. Typed
 * text that does not parse as a number keeps the earlier value.
 */
#include "game/meta/packages/multiplier/multiplier_examples.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "platform/preferences.h"

namespace game {

using engine::Log;
using Demonstration = UIEndOfLevelRewardMultiplierScreenExample;

void MultiplierExample::Describe(engine::Type<MultiplierExample>& type) {
  type.Field("screens", &MultiplierExample::screens);
  type.Operation("SetMultipliers", &MultiplierExample::SetMultipliers);
}

// The count picks the sample whose list has that length: 6 on the circle gives 1, 2, 5, 1, 2, 5,
// while 5 matches none of its lists of 4, 6, 8 and 10. The names are split anew for each screen,
// which takes its own list.
void MultiplierExample::SetMultipliers(int count) {
  for (const Sample& sample : Samples()) {
    if (std::ssize(sample.values) != count) continue;
    for (const auto& screen : screens) screen->SetMultipliers(sample.values, engine::Split(sample.names, ','));
  }
}

// Each list reads the same from both ends, such as 1, 5, 7, 5, 1, and its names are mirrored with
// it. Values and names must stay equal in number, or the screen rejects the pair.
std::vector<MultiplierExample::Sample> EndOfLevelRewardMultiplierExamplePingPong::Samples() const {
  return {{{1, 5, 1}, "Lowest,Low,Lowest"},
          {{1, 5, 7, 5, 1}, "Lowest,Low,Medium,Low,Lowest"},
          {{1, 2, 5, 7, 5, 2, 1}, "Lowest,Low,Medium,High,Medium,Low,Lowest"},
          {{1, 2, 3, 5, 7, 5, 3, 2, 1}, "Lowest,Low,Medium,High,Highest,High,Medium,Low,Lowest"}};
}

// From six entries on, a list is one run written twice, such as 1, 2, 5, 1, 2, 5.
std::vector<MultiplierExample::Sample> EndOfLevelRewardMultiplierExampleCircle::Samples() const {
  return {{{1, 2, 3, 5}, "Lowest,Low,Medium,High"},
          {{1, 2, 5, 1, 2, 5}, "Lowest,Low,Medium,Lowest,Low,Medium"},
          {{1, 2, 5, 7, 1, 2, 5, 7}, "Lowest,Low,Medium,High,Lowest,Low,Medium,High"},
          {{1, 2, 3, 5, 7, 1, 2, 3, 5, 7}, "Lowest,Low,Medium,High,Highest,Lowest,Low,Medium,High,Highest"}};
}

// The values rise from one end to the other without a repeat.
std::vector<MultiplierExample::Sample> EndOfLevelRewardMultiplierExampleSemiCircle::Samples() const {
  return {{{1, 5}, "Lowest,Low"},
          {{1, 5, 7}, "Lowest,Low,Medium"},
          {{1, 3, 5, 7}, "Lowest,Low,Medium,High"},
          {{1, 2, 3, 5, 7}, "Lowest,Low,Medium,High,Highest"}};
}

void Demonstration::Describe(engine::Type<Demonstration>& type) {
  type.Field("container", &Demonstration::container);
  type.Field("pointerSpeedText", &Demonstration::pointerSpeedText).Optional();
  type.Field("baseAmount", &Demonstration::baseAmount);
  type.Field("pointerSpeed", &Demonstration::pointerSpeed);
  type.Field("isOffered", &Demonstration::isOffered);
  type.Field("startAtLevel", &Demonstration::startAtLevel);
  type.Field("levelsInterval", &Demonstration::levelsInterval);
  type.Operation("Play", &Demonstration::Play);
  // A new speed reaches the screen at the next Play, through Initialize.
  type.Operation("SetPointerSpeed", [](Demonstration& self, float speed) {
    self.pointerSpeed = speed;
    if (self.pointerSpeedText) self.pointerSpeedText->SetText(engine::NumberText(speed));
  });
  type.Operation("SetBaseAmount", [](Demonstration& self, const std::string& text) {
    self.baseAmount = engine::ParseNumber<int>(text).value_or(self.baseAmount);
  });
  type.Operation("SetCurrentLevel", [](Demonstration&, const std::string& text) {
    if (const auto level = engine::ParseNumber<int>(text)) platform::GetPreferences().SetInt("CurrentLevel", *level);
  });
}

// An earlier run is stopped first, since it could still be waiting on the container and would log
// its outcome beside the new one.
void Demonstration::Play(const std::string& wheelType) {
  StopAllRoutines();
  StartRoutine(PlayRoutine(wheelType));
}

// The wheel type is taken by value, so the routine owns its text while suspended. With the default
// fields and nothing shown before, level 1 is too early, level 2 is offered, and playing level 2
// again is not, as 2 - 2 is below the interval of 1.
engine::Routine Demonstration::PlayRoutine(std::string wheelType) {
  EndOfLevelRewardMultiplierContainer::EoLMultiplierParameters parameters;
  parameters.Enabled = isOffered;
  parameters.StartAtLevel = startAtLevel;
  parameters.LevelsInterval = levelsInterval;
  parameters.BaseAmount = baseAmount;
  parameters.PointerSpeed = pointerSpeed;
  parameters.WheelTypeName = wheelType;
  // The number of values decides which gauge the screen turns on: 10 here, 5 for "semi" and 9 for
  // any other type. The results go unread because the texts are fixed whole numbers.
  if (wheelType == "circle") {
    parameters.ParseValues("1,2,3,4,5,1,2,3,4,5", "Lowest,Low,Medium,High,Highest,Lowest,Low,Medium,High,Highest");
  } else if (wheelType == "semi") {
    parameters.ParseValues("1,2,3,4,5", "Lowest,Low,Medium,High,Highest");
  } else {
    parameters.ParseValues("1,2,3,4,5,4,3,2,1", "Lowest,Low,Medium,High,Highest,High,Medium,Low,Lowest");
  }
  container->Initialize(std::move(parameters));
  co_await container->ShowAndWaitForClaim();

  using State = EndOfLevelRewardMultiplierRewardState;
  // With no screen chosen, the wait above ends at once and this state is reported.
  if (container->RewardState() == State::NotAvailable) Log::Info("Reward not available");
  if (container->RewardState() == State::Skipped) Log::Info("Reward skipped");
  if (container->RewardState() == State::Claimed)
    Log::Info("Reward claimed, multiplier is {0}", container->Multiplier());
}

void UIEndOfLevelRewardMultiplierSample::Describe(engine::Type<UIEndOfLevelRewardMultiplierSample>& type) {
  using Self = UIEndOfLevelRewardMultiplierSample;
  type.Field("baseAmount", &Self::baseAmount);
  type.Field("baseAmountData", &Self::baseAmountData);
  type.Field("baseAmountInput", &Self::baseAmountInput);
  type.Field("arrowSpeedText", &Self::arrowSpeedText);
  type.Field("onArrowSpeedChanged", &Self::onArrowSpeedChanged);
  type.Operation("SetBaseAmount", &Self::SetBaseAmount);
  type.Operation("SetArrowSpeed", &Self::SetArrowSpeed);
}

void UIEndOfLevelRewardMultiplierSample::OnCreate() {
  baseAmountInput->SetText(std::to_string(baseAmount));
  baseAmountData->SetValue(baseAmount);
}

// The data is written even when the text did not parse, then with the amount it already had.
void UIEndOfLevelRewardMultiplierSample::SetBaseAmount(const std::string& text) {
  baseAmount = engine::ParseNumber<int>(text).value_or(baseAmount);
  baseAmountData->SetValue(baseAmount);
}

// The label is cut to two decimals, while listeners get the full speed.
void UIEndOfLevelRewardMultiplierSample::SetArrowSpeed(float speed) {
  arrowSpeedText->SetText(engine::FixedText(speed, 2));
  onArrowSpeedChanged.Raise(speed);
}

}  // namespace game
