#pragma once

#include "engine/core/random.h"
#include "tools/drive/session.h"

namespace drive {

/// Random touches, drags, keys, pauses and resumes. Its numbers are its own, so it does not disturb the game's.
class Monkey {
 public:
  Monkey(Session& session, std::uint64_t seed) : session(session), random(seed) {}

  /// Leaves the app in the foreground with the finger lifted.
  void Play(double seconds);

 private:
  void Act();
  engine::Vec2 AnyPoint();
  /// Mostly on a control, since those are where things happen.
  engine::Vec2 LikelyPoint();
  void VisitBackground();

  Session& session;
  engine::RandomGenerator random;
};

}  // namespace drive
