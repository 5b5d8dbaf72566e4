#pragma once

#include <functional>

#include "tools/drive/autoplay/finger.h"
#include "tools/drive/session.h"

namespace drive {

/// A sensible player. It reads the game to decide, and changes it by touch alone: one gesture, then a new look, so it
/// can take over in any situation. It never pays and never watches a rewarded video.
class Player {
 public:
  explicit Player(Session& session) : session(session), finger(session) {}

  /// Plays until `isDone`, which is asked after every gesture; false when `seconds` have passed first.
  bool Play(double seconds, const std::function<bool()>& isDone);

 private:
  bool Act();
  bool ClearTheWay();
  bool PickPowerUp();

  Session& session;
  Finger finger;
};

}  // namespace drive
