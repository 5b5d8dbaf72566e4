/*
 * Loads model files on first request and keeps them by path, recording problems in the entries
 * instead of throwing them, so that the builder can report them when a model is used.
 */
#include "engine/render/geometry/model_files.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/data/data_files.h"
#include "engine/data/json.h"
#include "engine/data/json_mapping.h"

namespace engine {
namespace {

ModelFiles::Entry ReadEntry(const Json& json) {
  ModelFiles::Entry entry;
  JsonReader reader({.strict = true});
  reader.Read(json, entry.root);
  if (!reader.Problems().empty()) entry.problem = reader.Problems().front();
  return entry;
}

ModelFiles::File ReadModelFile(const std::string& path) {
  ModelFiles::File file{path};
  std::string problem = "the file is missing or holds no object";
  const std::optional<std::string> text = DataFiles::Read(path + ".json");
  const std::optional<Json> json = text ? ParseJson(*text, &problem) : std::nullopt;
  if (!json || !json->is_object()) {
    file.entries[""].problem = problem;
  } else if (json->contains("parts")) {
    // Only "parts" at the top marks a file as one model; otherwise each key but "palette" is taken
    // as a model's name.
    file.entries[""] = ReadEntry(*json);
  } else {
    for (const auto& [name, value] : json->items()) {
      if (name == "palette") {
        FromJson(value, file.palette);
      } else {
        file.entries[name] = ReadEntry(value);
      }
    }
  }
  return file;
}

}  // namespace

const ModelFiles::File& ModelFiles::Get(std::string_view path) {
  const auto [entry, isNew] = files.try_emplace(std::string(path));
  // A failed read is kept as well, so the file is not tried again.
  if (isNew) entry->second = ReadModelFile(entry->first);
  return entry->second;
}

std::vector<std::string> ModelFiles::ModelsIn(std::string_view path) {
  std::vector<std::string> paths;
  // The unnamed entry gives the bare path, others "path#name".
  for (const auto& [name, entry] : Get(path).entries)
    paths.push_back(std::string(path) + (name.empty() ? "" : "#") + name);
  return paths;
}

}  // namespace engine
