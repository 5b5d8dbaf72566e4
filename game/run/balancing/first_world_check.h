#pragma once

#include <optional>
#include <string>

#include "game/run/balancing/world.h"

namespace game {

/// Why a new player could not finish the tutorial and win world 1 with `world`, judged wave by wave against
/// `builtIn`, the first world of the table that ships; nothing when they can.
///
/// The tutorial's first kill is the starting turret's alone, fed by one box; the rest is the player's, who grows with
/// the tokens of each run. So the first wave's enemies must die within their walk of the lane, and each wave may ask
/// for only so much more than the built-in one while paying enough tokens for the player to catch up.
std::optional<std::string> WhyFirstWorldStrands(const World& world, const World& builtIn);

}  // namespace game
