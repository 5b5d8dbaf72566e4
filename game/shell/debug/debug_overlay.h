#pragma once

#include "engine/scene/component.h"
#include "game/shell/debug/template/template_windows.h"

namespace game {

/// The root of the developers' tools, which lie over the main scene of a development build.
class DebugOverlay final : public engine::Component {
 public:
  static void Describe(engine::Type<DebugOverlay>& type);

  /// The start-up hook. In a player's build it does nothing.
  static void AddToMainScene();

 private:
  void OnStart() override;
  void OpenEndGameWindow(bool win);

  engine::Ref<GameLevelInfo> sampleLevel;
};

}  // namespace game
