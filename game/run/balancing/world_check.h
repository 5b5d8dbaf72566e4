#pragma once

#include <optional>
#include <string>

#include "game/run/balancing/world.h"

namespace game {

/// Why a player could not win world `number` (from 1) of `world`, or why it would pay out of proportion, judged wave
/// by wave against `builtIn`, the world of that number in the table that ships; nothing when it is sound.
///
/// A player grows with the tokens of each run, and the built-in worlds are known to be won in a few runs each. So each
/// wave may ask for only so much more than the built-in one, the world must pay enough for the player to catch up and
/// not so much that the upgrades of many runs come at once, and a run must end within a sitting. World 1 holds the
/// tutorial too, whose first kill is the starting turret's alone, fed by one box: its first wave's enemies must die
/// within their walk of the lane.
std::optional<std::string> WhyWorldFails(const World& world, const World& builtIn, int number);

}  // namespace game
