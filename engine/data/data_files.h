#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The read-only files that ship with the app, by paths such as "tables/turrets.json".
/// The folders are set once at start-up; after that any thread may read.
class DataFiles {
 public:
  /// Searched in this order; the last one is the app's own.
  static void SetFolders(std::vector<std::filesystem::path> folders);
  static const std::vector<std::filesystem::path>& Folders();

  /// Empty for a missing file, and for a path that is absolute or climbs out of the folders.
  static std::optional<std::filesystem::path> Find(std::string_view path);
  static std::optional<std::string> Read(std::string_view path);
  /// The sorted paths of all files below `folder` whose names end in `extension`.
  static std::vector<std::string> List(std::string_view folder, std::string_view extension);
};

}  // namespace engine
