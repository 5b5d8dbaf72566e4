#pragma once

#include <map>
#include <string>

#include "engine/scene/component.h"
#include "game/run/balancing/theme.h"

namespace game {

/// Holds the scenery of the run, as its only child. A theme's prefab is read when it is first needed.
class EnvironmentManager final : public engine::Component {
 public:
  static void Describe(engine::Type<EnvironmentManager>& type);

  /// Chooses what the next `LoadEnvironment` shows.
  void SetEnvironment(Theme newTheme) { themeToLoad = newTheme; }
  /// A theme without a prefab leaves the run without scenery.
  void LoadEnvironment();
  void ClearEnvironment();

 private:
  /// The path of each theme's prefab.
  std::map<Theme, std::string> environmentDictionary;
  Theme themeToLoad = Theme::Desert;
};

}  // namespace game
