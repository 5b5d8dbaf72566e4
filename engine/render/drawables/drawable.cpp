#include "engine/render/drawables/drawable.h"

#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace engine {

void Drawable::OnEnable() {
  std::vector<Drawable*>& drawables = World::System<RenderScene>().drawables;
  slot = drawables.size();
  drawables.push_back(this);
}

void Drawable::OnDisable() {
  std::vector<Drawable*>& drawables = World::System<RenderScene>().drawables;
  drawables.back()->slot = slot;
  drawables[slot] = drawables.back();
  drawables.pop_back();
}

}  // namespace engine
