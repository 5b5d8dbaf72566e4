#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/geometry/mesh.h"
#include "engine/render/geometry/model_part.h"
#include "engine/scene/asset.h"

namespace engine {

/// Coloured primitives merged into one mesh. Data names one as "models/props#cactus", or writes its `parts` in place.
class Model final : public Asset {
 public:
  static void Describe(Type<Model>& type);
  /// The path of every model under "models/".
  static std::vector<std::string> ListAll();

  const Mesh& GetMesh() const { return *mesh; }

 private:
  static std::unique_ptr<Model> Load(std::string_view path);
  void OnLoad() override;

  std::vector<ModelPart> parts;
  std::unique_ptr<Mesh> mesh;
};

}  // namespace engine
