#pragma once

namespace drive {

class Finger;

/// Makes the one gesture that the board needs most: a merge, a move towards a tight layout around the exit, paying for
/// more room, or buying a box. False when there is nothing to do.
bool PlayBoard(Finger& finger);

}  // namespace drive
