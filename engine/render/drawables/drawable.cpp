/*
 * Keeps enabled drawables in the render scene's list; a subclass that overrides either method must
 * call it too.
 */
#include "engine/render/drawables/drawable.h"

#include "engine/render/render_scene.h"
#include "engine/scene/world.h"

namespace engine {

void Drawable::OnEnable() { World::System<RenderScene>().drawables.Add(*this); }

void Drawable::OnDisable() { World::System<RenderScene>().drawables.Remove(*this); }

}  // namespace engine
