#pragma once

namespace drive {

class Finger;

// Each makes one gesture towards its goal, and answers false when there is nothing to do.

/// Equips the strongest turrets, and spreads the tokens evenly over their upgrades.
bool ImproveTurrets(Finger& finger);

/// Starts a run in the furthest world that is open, or in the one before to earn tokens.
bool StartRun(Finger& finger);

}  // namespace drive
