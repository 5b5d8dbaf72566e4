/*
 * Gives a model its mesh by one of two routes: a path is built straight from the model files,
 * while parts written in place are read as a field and merged after loading.
 */
#include "engine/render/assets/model.h"

#include <utility>

#include "engine/data/data_files.h"
#include "engine/render/geometry/model_builder.h"
#include "engine/render/geometry/model_files.h"
#include "engine/scene/world.h"

namespace engine {

void Model::Describe(Type<Model>& type) {
  type.LoadWith(&Model::Load);
  type.Field("parts", &Model::parts);
}

std::vector<std::string> Model::ListAll() {
  constexpr std::string_view kExtension = ".json";
  std::vector<std::string> paths;
  for (std::string file : DataFiles::List("models", kExtension)) {
    // Cuts the extension's five characters, so "props.json" is looked up as "props".
    file.resize(file.size() - kExtension.size());
    for (std::string& path : World::System<ModelFiles>().ModelsIn(file)) paths.push_back(std::move(path));
  }
  return paths;
}

std::unique_ptr<Model> Model::Load(std::string_view path) {
  auto model = std::make_unique<Model>();
  model->mesh = BuildModel({.model = std::string(path)});
  return model;
}

void Model::OnLoad() {
  // A mesh that Load made stays; otherwise the parts are used up in building one.
  if (!mesh) mesh = BuildModel({.parts = std::move(parts)});
}

}  // namespace engine
