#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

#include "engine/scene/object.h"
#include "tools/drive/session.h"

namespace drive {

/// The automatic player's eye and finger. A tap answers whether it was made.
class Finger {
 public:
  explicit Finger(Session& session) : session(session) {}

  /// Notes the buttons and the tutorial's hands that are switched on. What it noted holds until a frame has run.
  void Look();

  /// A button of that name, which may still be covered; null if there is none.
  engine::Object* Find(std::string_view name) const;

  /// Not one that is null, hidden, covered or disabled, and never a rewarded offer.
  bool Tap(engine::Object* object);
  /// The first button of that name that can be pressed, and that `accepts` if there is one.
  bool Tap(std::string_view name, bool (*accepts)(const engine::Object&) = nullptr);
  bool TapAny(std::initializer_list<std::string_view> names);
  /// The button that a hand of the tutorial points at.
  bool TapWhereAsked();
  /// A tap on the field, which speeds the run up.
  bool TapField();

  void Drag(engine::Vec2 from, engine::Vec2 to) { session.Drag(from, to); }

 private:
  Session& session;
  std::vector<engine::Object*> buttons;
  std::vector<engine::Object*> hands;
};

}  // namespace drive
