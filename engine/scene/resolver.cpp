/*
 * Runs one component's references through a fresh reader and logs each problem.
 */
#include "engine/scene/resolver.h"

#include "engine/core/log.h"
#include "engine/scene/loading/data_reader.h"
#include "engine/scene/scene.h"

namespace engine {

void ResolveAgain(Component& component) {
  Object& object = component.GetObject();
  DataReader reader;
  // The component's own tree comes first, which also covers one that is in no open scene.
  reader.roots = {&object.Root()};
  for (const auto& scene : Scenes::All()) reader.roots.push_back(&scene->Root());
  reader.ResolveComponent(component);
  for (const std::string& problem : reader.Problems()) Log::Error("{}: {}", object.Path(), problem);
}

}  // namespace engine
