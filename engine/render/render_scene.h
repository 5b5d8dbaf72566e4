#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/random.h"
#include "engine/core/ref.h"
#include "engine/scene/live_list.h"

namespace engine {

class Atmosphere;
class Camera;
class Drawable;
class Light;
class Painter;

/// The world's system that knows everything there is to draw: `World::System<RenderScene>()`.
class RenderScene final : public Tracked {
 public:
  /// Raised only while a frame is drawn. Once for each camera, after its models and particles:
  Event<Painter*> onPaintWorld;
  /// and once for the screen, over the cameras.
  Event<Painter*> onPaintScreen;

  /// The enabled ones, in the order of enabling.
  const std::vector<Camera*>& Cameras() const { return cameras; }
  const std::vector<Light*>& Lights() const { return lights; }
  const std::vector<Atmosphere*>& Atmospheres() const { return atmospheres; }
  LiveList<Drawable>& Drawables() { return drawables; }

  /// For particles. It is apart from the game's generator, so that art never changes play.
  RandomGenerator effectChance{1};

 private:
  friend class Atmosphere;
  friend class Camera;
  friend class Drawable;
  friend class Light;

  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Atmosphere*> atmospheres;
  LiveList<Drawable> drawables;
};

}  // namespace engine
