/*
 * Queues one mesh with its object's world matrix and a look built in layers: the renderer's own
 * colour, flash and shadow flags, then the shared material, then the values set by name.
 */
#include "engine/render/drawables/model_renderer.h"

#include "engine/render/assets/model.h"
#include "engine/render/frame/mesh_queue.h"
#include "engine/scene/object.h"

namespace engine {

void ModelRenderer::Describe(Type<ModelRenderer>& type) {
  type.Field("model", &ModelRenderer::model).Optional();
  type.Field("material", &ModelRenderer::material).Optional();
  type.Field("color", &ModelRenderer::color);
  type.Field("flash", &ModelRenderer::flash);
  type.Field("castShadows", &ModelRenderer::castShadows);
  type.Field("receiveShadows", &ModelRenderer::receiveShadows);
  type.Operation("SetMaterial", &ModelRenderer::SetMaterial);
}

void ModelRenderer::SetModel(Model* value) {
  model = value;
  // GetMesh prefers the run-time mesh, which would otherwise go on hiding the new model.
  ownMesh.reset();
}

const Mesh* ModelRenderer::GetMesh() const {
  if (ownMesh) return ownMesh.get();
  return model ? &model->GetMesh() : nullptr;
}

Bounds ModelRenderer::WorldBounds() const {
  const Mesh* mesh = GetMesh();
  return mesh ? mesh->GetBounds().Transformed(GetObject().WorldMatrix()) : Bounds();
}

void ModelRenderer::QueueMeshes(MeshQueue& queue) const {
  const Mesh* mesh = GetMesh();
  if (!mesh) return;
  MeshQueue::Look look{.color = color, .flash = flash, .castsShadow = castShadows, .receivesShadow = receiveShadows};
  // Copies only the surface part of the material, so the changes below stay with this renderer.
  // The properties must come second, or the material would overwrite them.
  if (material) look.surface = *material;
  properties.ApplyTo(look.surface);
  queue.Add(*mesh, GetObject().WorldMatrix(), look);
}

}  // namespace engine
