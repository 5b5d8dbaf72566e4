/*
 * Expands a command-line argument to asset paths. FindSubjects lists what exists under the
 * argument's first folder and keeps what the argument names or contains. Paths carry no file
 * extension, and '#' separates a file from an asset inside it.
 */
#include "tools/preview/subjects.h"

#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/data/data_files.h"
#include "engine/data/json.h"
#include "engine/render/assets/model.h"

namespace preview {
namespace {

std::string WithoutExtension(const std::string& file) { return std::filesystem::path(file).replace_extension(); }

// A JSON file with an "assets" member gives one path per key, such as "prefabs/ui#Button"; another
// file stands for itself.
void AddEntriesOf(const std::string& file, std::vector<std::string>& paths) {
  const std::string path = WithoutExtension(file);
  const auto json =
      file.ends_with(".json") ? engine::ParseJson(engine::DataFiles::Read(file).value_or("")) : std::nullopt;
  if (const engine::Json* entries = json ? engine::FindMember(*json, "assets") : nullptr) {
    for (const auto& entry : entries->items()) paths.push_back(path + '#' + entry.key());
  } else {
    paths.push_back(path);
  }
}

std::vector<std::string> AllOfKind(const std::string& folder) {
  if (folder == "models") return engine::Model::ListAll();
  std::vector<std::string> paths;
  for (const std::string& file : engine::DataFiles::List(folder, folder == "sprites" ? ".svg" : ".json"))
    AddEntriesOf(file, paths);
  return paths;
}

}  // namespace

std::vector<std::string> FindSubjects(std::string argument) {
  argument = WithoutExtension(argument);
  if (argument.ends_with('/')) argument.pop_back();
  std::vector<std::string> found = AllOfKind(argument.substr(0, argument.find('/')));
  std::erase_if(found, [&](const std::string& path) {
    // The separator has to follow, so "prefabs/tree" takes in "prefabs/tree/oak" and
    // "prefabs/tree#oak" but not "prefabs/treehouse".
    return path != argument && !path.starts_with(argument + '/') && !path.starts_with(argument + '#');
  });
  // Loading it will say what is wrong.
  if (found.empty()) found.push_back(argument);
  return found;
}

}  // namespace preview
