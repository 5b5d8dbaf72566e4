/*
 * Implements the ad rules as comparisons between a threshold and the current game state, with a
 * text for each that explains a refusal. The delay and level rules allow as soon as their
 * threshold is reached, whereas the impression cooldown must be exceeded. Rules that look back at
 * an ad first fetch the snapshot of its last impression.
 */
#include "sdk/ads/policies/policy_rules.h"

#include <fmt/format.h>

#include "engine/core/number_text.h"
#include "sdk/ads/policies/ads_game_state.h"

namespace sdk::ads {
namespace {

/// "[-][d:]h:mm:ss"
std::string ShortText(engine::TimeSpan span) {
  // A negative span is negated and formatted again, so the sign appears once in front and the
  // parts come from a positive span. 400 s gives "0:06:40", and 90,061 s gives "1:1:01:01".
  if (span < engine::TimeSpan()) return "-" + ShortText(-span);
  const std::string time = fmt::format("{}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
  return span.Days() > 0 ? fmt::format("{}:{}", span.Days(), time) : time;
}

}  // namespace

std::string GameStartupDelayPolicy::Description() const {
  return fmt::format("Game startup delay ({})", ShortText(Delay));
}

bool GameStartupDelayPolicy::IsAdAllowed(const IGameState& gameState) const {
  return gameState.TimeSinceStartup() >= Delay;
}

std::string XLevelsCompletedPolicy::Description() const {
  return fmt::format("Level startup delay ({})", LevelsToComplete);
}

bool XLevelsCompletedPolicy::IsAdAllowed(const IGameState& gameState) const {
  return gameState.LevelCompletedCount() >= LevelsToComplete;
}

std::string TimeSinceLastAdPolicy::Description() const {
  return fmt::format("Cannot show {} seconds after {}.", engine::NumberText(DelayDuration.TotalSeconds()),
                     engine::EnumName(adType));
}

bool TimeSinceLastAdPolicy::IsAdAllowed(const IGameState& gameState) const {
  const auto last = gameState.TryGetLastImpressionGameSnapshot(adType);
  return !last || gameState.TimeSinceStartup() - last->TimeSinceGameLaunch >= DelayDuration;
}

std::string LevelsSinceLastAdPolicy::Description() const {
  return fmt::format("Complete {} levels since last {} impression", LevelsToComplete, engine::EnumName(adType));
}

bool LevelsSinceLastAdPolicy::IsAdAllowed(const IGameState& gameState) const {
  const auto last = gameState.TryGetLastImpressionGameSnapshot(adType);
  // With 2 levels required and the last ad shown at 5 completed levels, 6 refuses (6 - 5 = 1) and
  // 7 allows.
  return !last || gameState.LevelCompletedCount() - last->LevelsCompleted >= LevelsToComplete;
}

std::string CooldownOnXImpressionsPolicy::Description() const {
  return fmt::format("Cooldown every {} {} ({})", ImpressionsToCooldown, engine::EnumName(adType),
                     ShortText(CooldownDuration));
}

bool CooldownOnXImpressionsPolicy::IsAdAllowed(const IGameState& gameState) const {
  const auto last = gameState.TryGetLastImpressionGameSnapshot(adType);
  // The zero test must come before the remainder below, which would otherwise divide by zero.
  if (ImpressionsToCooldown == 0 || !last) return true;
  // With a limit of 50, counts of 50 and 100 start a cooldown, while 49 and 51 pass. If the
  // cooldown is 300 s, an ad is still refused exactly 300 s after the 50th impression and allowed
  // from then on.
  if (gameState.GetAdImpressionCount(adType) % ImpressionsToCooldown != 0) return true;
  return gameState.TimeSinceStartup() - last->TimeSinceGameLaunch > CooldownDuration;
}

}  // namespace sdk::ads
