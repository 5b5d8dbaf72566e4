#pragma once

#include <memory>

#include "engine/core/bounds.h"
#include "engine/render/assets/material.h"
#include "engine/render/drawables/drawable.h"

namespace engine {

class Mesh;
class Model;

/// Shows a model, or a mesh that was made at run time.
class ModelRenderer final : public Drawable {
 public:
  static void Describe(Type<ModelRenderer>& type);

  Model* GetModel() const { return model; }
  void SetModel(Model* value);
  /// Takes the place of the model. Share one mesh where you can: each distinct one costs a draw call.
  void SetMesh(std::shared_ptr<const Mesh> value) { ownMesh = std::move(value); }
  const Mesh* GetMesh() const;
  /// In the world; empty without a mesh.
  Bounds WorldBounds() const;

  /// Null is plain white.
  Material* GetMaterial() const { return material; }
  void SetMaterial(Material* value) { material = value; }
  MaterialProperties& Properties() { return properties; }

  /// Multiplies the whole model, tinted or not; its alpha fades it.
  Color GetColor() const { return color; }
  void SetColor(Color value) { color = value; }
  /// From 0 to 1: how far the model turns white.
  float Flash() const { return flash; }
  void SetFlash(float value) { flash = value; }

  void QueueMeshes(MeshQueue& queue) const override;

  bool castShadows = true;
  bool receiveShadows = true;

 private:
  Ref<Model> model;
  std::shared_ptr<const Mesh> ownMesh;
  Ref<Material> material;
  MaterialProperties properties;
  Color color;
  float flash = 0;
};

}  // namespace engine
