#pragma once

#include "engine/scene/component.h"

namespace game {

class IdleRewardPopup;

/// Offers a chest of tokens, once at the start, to a player who has been away for more than six hours.
class IdleRewardsManager final : public engine::Component {
 public:
  static void Describe(engine::Type<IdleRewardsManager>& type);

  static bool CannotOpenPopup();

 private:
  void OnStart() override;

  engine::Ref<IdleRewardPopup> idleRewardPopup;
};

}  // namespace game
