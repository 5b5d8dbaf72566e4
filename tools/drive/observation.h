#pragma once

#include <string>
#include <string_view>

#include "engine/data/json.h"

namespace drive {

/// The visible `texts` and the `controls` that can be touched. A `rect` is [x, y, width, height] in 0..1 from the top
/// left, like the points that commands take.
engine::Json DescribeScreen();

/// The scene, the game's state, and the live save.
engine::Json DescribeState();

/// "PATH OP VALUE": a comparison of one member of the state.
class Condition {
 public:
  /// Throws `CommandError` for an unknown operator.
  Condition(std::string path, std::string comparison, std::string_view value);

  /// Throws `CommandError` when the state has no such member, or the values cannot be ordered.
  bool Holds() const;
  /// What was expected and what is there, for when it does not hold.
  std::string Explain() const;

 private:
  engine::Json Actual() const;

  std::string path;
  std::string comparison;
  std::string expectedText;
};

}  // namespace drive
