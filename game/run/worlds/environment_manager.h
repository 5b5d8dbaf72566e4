#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "game/run/balancing/theme.h"

namespace game {

/// Holds the scenery of the run, as its only child. A theme's prefab is read when it is first needed, and the models of
/// a theme that the player has left are released once nothing shows them.
class EnvironmentManager final : public engine::Component {
 public:
  static void Describe(engine::Type<EnvironmentManager>& type);

  /// Chooses what the next `LoadEnvironment` shows.
  void SetEnvironment(Theme newTheme) { themeToLoad = newTheme; }
  /// A theme without a prefab leaves the run without scenery.
  void LoadEnvironment();
  void ClearEnvironment();

 private:
  engine::Routine ReleaseLeftModels();

  /// The path of each theme's prefab.
  std::map<Theme, std::string> environmentDictionary;
  Theme themeToLoad = Theme::Desert;
  /// The theme of the last `LoadEnvironment`.
  std::optional<Theme> shownTheme;
};

}  // namespace game
