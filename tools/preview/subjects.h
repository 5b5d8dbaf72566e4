#pragma once

#include <string>
#include <vector>

namespace preview {

/// The asset paths that a command-line argument stands for: itself, or all in the file or folder that it names.
std::vector<std::string> FindSubjects(std::string argument);

}  // namespace preview
