/*
 * Looks up files by relative path in an ordered list of folders held in one global. `Find` takes
 * the first folder that has the file, `Read` builds on it, and `List` merges the folders. The list
 * has no lock, so `SetFolders` must not run while others read.
 */
#include "engine/data/data_files.h"

#include <algorithm>
#include <set>

#include "engine/core/global.h"
#include "engine/data/files.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct DataFolders {
  std::vector<fs::path> folders;
};

std::vector<fs::path>& SearchFolders() { return Global<DataFolders>().folders; }

}  // namespace

void DataFiles::SetFolders(std::vector<fs::path> folders) { SearchFolders() = std::move(folders); }

const std::vector<fs::path>& DataFiles::Folders() { return SearchFolders(); }

std::optional<fs::path> DataFiles::Find(std::string_view path) {
  const fs::path relative(path);
  // Compares whole path components, so "a/../b" is refused but "a..b" is not.
  if (relative.is_absolute() || std::ranges::count(relative, fs::path("..")) > 0) return std::nullopt;
  std::error_code error;
  for (const fs::path& folder : SearchFolders()) {
    if (fs::is_regular_file(folder / relative, error)) return folder / relative;
  }
  return std::nullopt;
}

std::optional<std::string> DataFiles::Read(std::string_view path) {
  const std::optional<fs::path> file = Find(path);
  return file ? ReadFile(*file) : std::nullopt;
}

std::vector<std::string> DataFiles::List(std::string_view folder, std::string_view extension) {
  std::set<std::string> paths;
  std::error_code error;
  for (const fs::path& top : SearchFolders()) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(top / folder, error)) {
      // Taken relative to `top`, a file present in two folders gives the same path, which the set
      // keeps once and in order.
      std::string path = entry.path().lexically_relative(top).generic_string();
      if (entry.is_regular_file(error) && path.ends_with(extension)) paths.insert(std::move(path));
    }
  }
  return {paths.begin(), paths.end()};
}

}  // namespace engine
