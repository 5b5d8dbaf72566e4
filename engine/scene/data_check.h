#pragma once

#include <string>
#include <vector>

namespace engine {

/// Builds every scene and prefab, without waking a component, and loads every table.
/// Returns all that is wrong, each line with its file and path.
std::vector<std::string> CheckAllData();

}  // namespace engine
