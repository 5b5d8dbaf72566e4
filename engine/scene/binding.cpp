/*
 * Reads a binding through a reader that stands on the object and has the object's root and those
 * of all scenes to look in, then logs each problem under the object's path.
 */
#include "engine/scene/binding.h"

#include <nlohmann/json.hpp>

#include "engine/core/log.h"
#include "engine/scene/loading/data_reader.h"
#include "engine/scene/scene.h"

namespace engine {

bool BindEvent(Event<>& event, std::string_view binding, Object& from) {
  DataReader reader;
  reader.roots = {&from.Root()};
  for (const auto& scene : Scenes::All()) reader.roots.push_back(&scene->Root());
  reader.StandOn(from);
  reader.Read(Json(binding), event);
  for (const std::string& problem : reader.Problems()) Log::Error("{}: {}", from.Path(), problem);
  return reader.Problems().empty();
}

}  // namespace engine
