#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/data/json.h"
#include "tools/drive/autoplay/player.h"
#include "tools/drive/monkey.h"
#include "tools/drive/session.h"

namespace drive {

/// Carries out the commands that docs/testing.md lists.
class Driver {
 public:
  explicit Driver(const SessionOptions& options);

  /// The answer to one line: {"ok": true, ...} or {"ok": false, "error": "..."}; null for a blank line or a comment.
  engine::Json Execute(std::string_view line);

  Session& GetSession() { return session; }

  enum class Ending { kNone, kQuit, kKill };
  /// What the last command asked of the program that runs the driver.
  Ending AskedEnding() const { return ending; }

 private:
  using Words = std::span<const std::string>;
  struct Command;

  static const Command& FindCommand(std::string_view name);

  Session session;
  Player player;
  Monkey monkey;
  Ending ending = Ending::kNone;
};

}  // namespace drive
