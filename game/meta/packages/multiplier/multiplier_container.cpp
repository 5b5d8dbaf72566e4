/*
 * Turns level-based settings into one ready reward screen, and remembers in the preferences when
 * it was last played. Initialize has to run first: it stores the settings, asks IsAvailable, and
 * keeps the chosen screen that the later calls use. ShowAndWaitForClaim then stores the level from
 * which IsAvailable counts the next interval.
 */
#include "game/meta/packages/multiplier/multiplier_container.h"

#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "game/meta/packages/meta_services.h"
#include "platform/preferences.h"

namespace game {

namespace {

using Container = EndOfLevelRewardMultiplierContainer;

constexpr std::string_view kPreviousShownLevelKey = "EOLM_PreviousShownLevel";

int CurrentLevel() { return MetaServices::GameInfo() ? MetaServices::GameInfo()->CurrentLevel() : 0; }

}  // namespace

// The numbers gather in a local list, so a bad piece returns before either member changes. Pieces
// are trimmed, so "1, 5" reads as 1 and 5.
bool Container::EoLMultiplierParameters::ParseValues(std::string_view values, std::string_view valuesNames) {
  std::vector<int> numbers;
  for (const std::string& piece : engine::Split(values, ',')) {
    const std::optional<int> number = engine::ParseNumber<int>(engine::Trim(piece));
    if (!number) return false;
    numbers.push_back(*number);
  }
  Values = std::move(numbers);
  ValuesNames = engine::Split(valuesNames, ',');
  return true;
}

void Container::EoLMultiplierData::Describe(engine::Type<EoLMultiplierData>& type) {
  type.Field("typeName", &EoLMultiplierData::typeName);
  type.Field("multiplier", &EoLMultiplierData::multiplier);
}

void Container::Describe(engine::Type<Container>& type) { type.Field("multipliers", &Container::multipliers); }

int Container::PreviousShownLevel() {
  const int shown = platform::GetPreferences().GetInt(kPreviousShownLevelKey);
  // The screen is shown at a level that the player has had, so a later one was never written by a screen: it is
  // forgotten, rather than holding the screen back until a level that may never come.
  const IGameInfo* game = MetaServices::GameInfo();
  if (!game || shown <= game->HighestLevel()) return shown;
  engine::Log::Warning("The preference {} holds {}, after the furthest level {}: it is read as 0",
                       kPreviousShownLevelKey, shown, game->HighestLevel());
  SetPreviousShownLevel(0);
  return 0;
}

void Container::SetPreviousShownLevel(int level) { platform::GetPreferences().SetInt(kPreviousShownLevelKey, level); }

// A stored level of 0 or less counts as no earlier showing and passes the interval test. With 3
// stored and an interval of 2, level 4 fails (1 < 2) and level 5 passes.
bool Container::IsAvailable() const {
  const int previous = PreviousShownLevel();
  return _parameters.Enabled && CurrentLevel() >= _parameters.StartAtLevel &&
         (previous <= 0 || CurrentLevel() - previous >= _parameters.LevelsInterval);
}

EndOfLevelRewardMultiplierRewardState Container::RewardState() const {
  return _rewardMultiplier ? _rewardMultiplier->RewardState() : EndOfLevelRewardMultiplierRewardState::NotAvailable;
}

void Container::Initialize(EoLMultiplierParameters parameters) {
  _parameters = std::move(parameters);
  // Cleared first, so that settings which choose no screen leave none from an earlier call.
  _rewardMultiplier = nullptr;
  for (const auto& [typeName, screen] : multipliers) {
    const bool isChosen = IsAvailable() && typeName == _parameters.WheelTypeName;
    if (isChosen) {
      _rewardMultiplier = screen;
      screen->SetMultipliers(_parameters.Values, _parameters.ValuesNames);
      screen->SetSpeed(_parameters.PointerSpeed);
      screen->SetBaseAmount(_parameters.BaseAmount);
    }
    // Comes after the setup, so a screen that was off wakes with the new values.
    screen->GetObject().SetActive(isChosen);
  }
}

engine::Routine Container::ShowAndWaitForClaim() {
  if (!_rewardMultiplier) co_return;
  co_await _rewardMultiplier->ShowAndWaitForClaim();
  // Reached once the wait ends, so a routine stopped midway stores nothing.
  SetPreviousShownLevel(CurrentLevel());
}

}  // namespace game
