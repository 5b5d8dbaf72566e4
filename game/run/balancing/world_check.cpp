#include "game/run/balancing/world_check.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace game {
namespace {

/// The starting turret, fed by the tutorial's one box of the lowest tier, deals about 70 to an enemy of tier 1 in its
/// walk of the lane when the player taps to speed up (the enemies then walk at 0.8 of their speed), and four fifths of
/// that when not. An enemy with more life reaches the line, and the tutorial's kill never comes.
constexpr int kFirstKillLife = 55;
/// A wave may send its enemies' life at up to this many times the pace of the built-in wave in its place: with more
/// upgrades, over more runs, a player beats it: two and a half times the built-in life is beaten within two dozen runs.
/// Ten times is not: the player who reaches such a world is stuck for many dozens of runs, and for good at 1e9.
constexpr double kMostPaceFactor = 3;
/// What upgrades cost does not change with the table, so the tokens of the world may fall only so far below the
/// built-in ones, and less far as the world grows harder: without them a player stops growing.
constexpr double kFewestTokensFactor = 0.5;
/// Nor may they rise far above them, at any wave of a run. Upgrade prices grow by about 1.15 a level, so a run that
/// pays three times the built-in one buys some eight levels of a track ahead of the built-in pace, the gain of a few
/// runs; a hundred times buys 33 levels, and the 5,000 times that a slip of the keyboard gives buys every level of
/// every track in one run, the upgrades of a month.
constexpr double kMostTokensFactor = 3;
/// A run through the world may take so many times as long as the built-in one, so that runs still end in a sitting.
constexpr double kLongestRunFactor = 6;

/// The average over the rolls of a spawn of what `each` gives for the tier that a roll sends; a roll that sends nobody
/// counts as none.
template <class Each>
double OverRolls(const Wave& wave, Each each) {
  double sum = 0;
  for (int roll = 0; roll < kSpawnRolls; ++roll) {
    if (const std::optional<int> tier = TierForRoll(wave.enemyRates, roll))
      sum += each(static_cast<std::size_t>(*tier));
  }
  return sum / kSpawnRolls;
}

/// The life of enemies that a wave sends each second.
double LifePace(const World& world, const Wave& wave) {
  const double lifePerSpawn = OverRolls(wave, [&](std::size_t tier) { return world.enemiesHealth[tier]; });
  return wave.enemiesSpawned * lifePerSpawn / world.waveDuration;
}

/// The tokens that a wave's enemies drop on average, killed all.
double Tokens(const World& world, const Wave& wave) {
  return wave.enemiesSpawned *
         OverRolls(wave, [&](std::size_t tier) { return world.tokenRates[tier] / 100 * world.tokenDrops[tier]; });
}

/// The built-in wave that stands in the place of wave `index`: the last one beyond its end.
const Wave& BuiltInWave(const World& builtIn, std::size_t index) {
  return builtIn.waves[std::min(index, builtIn.waves.size() - 1)];
}

std::optional<std::string> WhyFirstKillFails(const World& world) {
  const double share = OverRolls(
      world.waves.front(), [&](std::size_t tier) { return world.enemiesHealth[tier] <= kFirstKillLife ? 1.0 : 0.0; });
  const long killable = std::lround(share * kSpawnRolls);
  if (killable * 2 >= kSpawnRolls) return std::nullopt;
  return fmt::format(
      "world 1 strands a new player in the tutorial: {} of {} rolls of its first wave send an enemy that the starting "
      "turret can kill in its walk of the lane, one with a life of {} at most.",
      killable, kSpawnRolls, kFirstKillLife);
}

}  // namespace

std::optional<std::string> WhyWorldFails(const World& world, const World& builtIn, int number) {
  if (world.waves.empty() || builtIn.waves.empty()) return fmt::format("world {} has no waves.", number);
  if (number == 1) {
    if (auto failure = WhyFirstKillFails(world)) return failure;
  }

  double hardest = 0, tokens = 0, builtInTokens = 0;
  for (std::size_t index = 0; index < world.waves.size(); ++index) {
    const Wave& builtInWave = BuiltInWave(builtIn, index);
    const double pace = LifePace(world, world.waves[index]), builtInPace = LifePace(builtIn, builtInWave);
    if (pace > kMostPaceFactor * builtInPace) {
      return fmt::format(
          "wave {} of world {} sends {:.1f} life a second, more than {} times the {:.1f} of the built-in wave: a "
          "player cannot win the world.",
          index + 1, number, pace, kMostPaceFactor, builtInPace);
    }
    hardest = std::max(hardest, pace / builtInPace);
    tokens += Tokens(world, world.waves[index]);
    builtInTokens += Tokens(builtIn, builtInWave);
    if (tokens > kMostTokensFactor * builtInTokens) {
      return fmt::format(
          "waves 1 to {} of world {} drop {:.0f} tokens, more than {} times the {:.0f} of the built-in waves: a run "
          "would buy the upgrades of many.",
          index + 1, number, tokens, kMostTokensFactor, builtInTokens);
    }
  }

  const double fewestTokens = std::max(kFewestTokensFactor, hardest / kMostPaceFactor) * builtInTokens;
  if (tokens < fewestTokens) {
    return fmt::format(
        "world {} drops {:.0f} tokens in a run of its {} waves, fewer than the {:.0f} that a player needs to grow as "
        "the world asks.",
        number, tokens, world.waves.size(), fewestTokens);
  }

  const double seconds = static_cast<double>(world.waveDuration) * static_cast<double>(world.waves.size());
  const double builtInSeconds = static_cast<double>(builtIn.waveDuration) * static_cast<double>(builtIn.waves.size());
  if (seconds > kLongestRunFactor * builtInSeconds) {
    return fmt::format(
        "a run through world {} lasts {:.0f} seconds, more than {} times the {:.0f} of the built-in one.", number,
        seconds, kLongestRunFactor, builtInSeconds);
  }
  return std::nullopt;
}

}  // namespace game
