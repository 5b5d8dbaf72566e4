#pragma once

#include <vector>

#include "engine/data/type.h"

namespace game {

struct WorldAttempt {
  static void Describe(engine::Type<WorldAttempt>& type);

  int world = 0;
  int attempt = 0;
};

/// How many runs were started in each world. Worlds are counted from 0 here.
struct WorldAttemptDictionary {
  static void Describe(engine::Type<WorldAttemptDictionary>& type);

  /// Gives a world without an entry one, with no attempts.
  int GetAttempt(int worldIndex);
  void IncreaseAttempt(int world);
  int GetTotalAttempt() const;
  /// Leaves a world that has an entry as it is.
  void SetAttempt(int world, int attempt);

  std::vector<WorldAttempt> dic;

 private:
  WorldAttempt& FindOrAdd(int world);
};

}  // namespace game
