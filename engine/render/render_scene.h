#pragma once

#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/render/noise.h"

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
  /// The enabled ones, in no particular order.
  const std::vector<Drawable*>& Drawables() const { return drawables; }

  /// Where particles take their chance from.
  Noise effectNoise{1};

 private:
  friend class Atmosphere;
  friend class Camera;
  friend class Drawable;
  friend class Light;

  std::vector<Camera*> cameras;
  std::vector<Light*> lights;
  std::vector<Atmosphere*> atmospheres;
  std::vector<Drawable*> drawables;
};

}  // namespace engine
