#pragma once

#include "engine/scene/component.h"

namespace game {

class Island;

/// One world of the carousel, and the owner of its island.
class ChapterButton final : public engine::Component {
 public:
  static void Describe(engine::Type<ChapterButton>& type);

  /// Adds the island to the row.
  void Init();
  void SetAppearance(bool unlocked);
  void OnClick_SetFocus();

  /// Counted from 1.
  int ChapterNumber = 1;
  engine::Ref<Island> island3D;

 private:
  engine::Ref<engine::Object> lockedBadge;
};

}  // namespace game
