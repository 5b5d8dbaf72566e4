#pragma once

#include <string>
#include <vector>

namespace game {

struct SaveContainer;

/// Mends what the values of a file that was just read cannot say together, as a file that the game wrote never does:
/// two objects on one tile of the board, a world counted twice, a best world that no run reached, one turret or booster
/// in two slots. Each mend adds one line to `problems`, which starts with the path of the element.
void CheckLoadedSave(SaveContainer& save, std::vector<std::string>& problems);

}  // namespace game
