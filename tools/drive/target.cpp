/*
 * Turns the text that names a target into an object or a screen position. PressPoint and DropPoint
 * first try the text as a point, and look for an object when it is not one. FindTarget gathers the
 * matches from the scenes and narrows them step by step; a search that ends with none or several
 * throws a CommandError.
 */
#include "tools/drive/target.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/inspection.h"
#include "tools/drive/session.h"

namespace drive {
namespace {

using engine::Object;
using engine::Vec2;

std::optional<Vec2> ParsePoint(std::string_view target) {
  const std::vector<std::string> numbers = engine::Split(target, ',');
  if (numbers.size() != 2) return std::nullopt;
  const auto x = engine::ParseNumber<float>(numbers[0]);
  const auto y = engine::ParseNumber<float>(numbers[1]);
  if (!x || !y) return std::nullopt;
  // Two numbers out of range throw here, as returning nothing would have the callers search for an
  // object of that name.
  if (*x != engine::Clamp01(*x) || *y != engine::Clamp01(*y)) throw CommandError("a point lies within 0..1");
  // The input counts y from the top, the screen from the bottom. On a 540x1170 screen "0.25,0.1"
  // gives (135, 1053).
  return Vec2(*x, 1 - *y) * engine::Screen::Size();
}

std::vector<Object*> AllEndingIn(std::string_view pathEnd) {
  // The leading slash makes whole names match: "Play" finds "Menu/Play" but not "Menu/Replay".
  const std::string ending = '/' + std::string(engine::TrimStart(pathEnd, "/"));
  std::vector<Object*> found;
  for (const auto& scene : engine::Scenes::All()) {
    scene->Root().Search(engine::Inactive::kInclude, [&](Object& object) {
      // The name is compared first, which spares most objects the building of a path string.
      if (ending.ends_with(object.Name()) && ('/' + object.Path()).ends_with(ending)) found.push_back(&object);
      return false;
    });
  }
  return found;
}

/// Keeps those that pass, unless that would leave none.
void Prefer(std::vector<Object*>& objects, const std::function<bool(Object*)>& passes) {
  // A lone candidate stays untested, so FindTarget can return an object without a touch point, and
  // PressPoint then says why it fails.
  if (objects.size() > 1 && std::ranges::any_of(objects, passes)) std::erase_if(objects, std::not_fn(passes));
}

}  // namespace

Object& FindTarget(std::string_view pathEnd) {
  std::vector<Object*> found = AllEndingIn(pathEnd);
  if (found.empty()) throw CommandError(fmt::format("there is no object {}", pathEnd));
  // Inactive objects are searched too and dropped only now, so that a hidden target and an unknown
  // one get different errors.
  std::erase_if(found, [](Object* object) { return !object->IsActive(); });
  if (found.empty()) throw CommandError(fmt::format("{} is hidden", pathEnd));
  // An exact path wins over longer ones: "Menu" means the root "Menu" even if "Shop/Menu" exists.
  Prefer(found, [&](Object* object) { return object->Path() == pathEnd; });
  Prefer(found, [](Object* object) { return engine::ui::FindTouchPoint(*object).has_value(); });
  if (found.size() > 1) {
    throw CommandError(fmt::format("{} is ambiguous: {}, {}", pathEnd, found[0]->Path(), found[1]->Path()));
  }
  return *found.front();
}

Vec2 PressPoint(std::string_view target) {
  if (const auto point = ParsePoint(target)) return *point;
  Object& object = FindTarget(target);
  if (const auto point = engine::ui::FindTouchPoint(object)) return *point;
  const auto bounds = engine::ui::ScreenBounds(object);
  const Object* cover = bounds ? engine::ui::PressTarget(bounds->Center()) : nullptr;
  if (cover) throw CommandError(fmt::format("{} is covered by {}", object.Path(), cover->Path()));
  throw CommandError(fmt::format("{} cannot be touched", object.Path()));
}

Vec2 DropPoint(std::string_view target) {
  if (const auto point = ParsePoint(target)) return *point;
  Object& object = FindTarget(target);
  const auto bounds = engine::ui::ScreenBounds(object);
  if (!bounds) throw CommandError(fmt::format("{} is not on the screen", object.Path()));
  return bounds->Center();
}

}  // namespace drive
