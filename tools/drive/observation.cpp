/*
 * Describes the screen and the game as JSON, and checks conditions against that description. A
 * `Condition` looks up its path in the same state that the driver prints, so whatever can be read
 * there can also be tested. The state is built anew for each lookup, so one condition can be asked
 * repeatedly while the game moves on.
 */
#include "tools/drive/observation.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"
#include "engine/ui/inspection.h"
#include "tools/drive/game_state.h"
#include "tools/drive/session.h"

namespace drive {
namespace {

using engine::Json;

Json Normalized(engine::Rect rect) {
  const engine::Vec2 screen = engine::Screen::Size();
  Json numbers = Json::array();
  // Engine rectangles start at the bottom left, so the top edge is flipped to become y. On a
  // screen 1000 high, a rectangle from 700 to 900 gets y = 1 - 0.9 = 0.1. Four decimals are kept.
  for (const float value :
       {rect.x / screen.x, 1 - rect.Max().y / screen.y, rect.width / screen.x, rect.height / screen.y}) {
    numbers.push_back(std::round(value * 1e4) / 1e4);
  }
  return numbers;
}

// In an array the name must be an index within range. The pointer leads into `json` and is valid
// as long as that is.
const Json* Child(const Json& json, const std::string& name) {
  if (!json.is_array()) return engine::FindMember(json, name);
  const auto index = engine::ParseNumber<std::size_t>(name);
  return index && *index < json.size() ? &json[*index] : nullptr;
}

}  // namespace

Json DescribeScreen() {
  Json screen = {{"texts", Json::array()}, {"controls", Json::array()}};
  for (const auto& text : engine::ui::VisibleTexts()) {
    screen["texts"].push_back({{"path", text.object->Path()}, {"text", text.text}, {"rect", Normalized(text.rect)}});
  }
  for (const auto& control : engine::ui::TouchableControls()) {
    screen["controls"].push_back({{"path", control.object->Path()},
                                  {"label", control.label},
                                  {"rect", Normalized(control.rect)},
                                  {"enabled", control.enabled}});
  }
  return screen;
}

Json DescribeState() {
  return {{"scene", engine::Scenes::Active().Name()},
          {"state", CurrentGameState()},
          {"timeScale", engine::JsonFromFloat(engine::Clock::TimeScale())},
          {"date", (engine::Clock::UtcNow() + engine::Clock::UtcOffset(engine::Clock::UtcNow())).ToIso()},
          {"gameTime", engine::Calendar::Now().ToIso()},
          {"sdkInitialized", IsSdkInitialized()},
          {"enemies", CountEnemies()},
          {"errors", engine::Log::ErrorCount()},
          {"save", DescribeSave()}};
}

Condition::Condition(std::string path, std::string comparison, std::string_view value)
    : path(std::move(path)), comparison(std::move(comparison)), expectedText(value) {
  // The blanks on both sides keep a fragment such as "=" from matching inside "==". `this->`
  // matters, because the parameter of that name has been moved from.
  if (!engine::Contains(" == != < <= > >= ", ' ' + this->comparison + ' ')) {
    throw CommandError(fmt::format("{} is none of == != < <= > >=", this->comparison));
  }
}

Json Condition::Actual() const {
  const Json state = DescribeState();
  const Json* member = &state;
  // "list[1].name" and "list.1.name" are the same.
  for (const std::string& name : engine::Split(engine::ReplaceAll(engine::ReplaceAll(path, "]", ""), "[", "."), '.')) {
    member = Child(*member, name);
    if (!member) throw CommandError(fmt::format("the state has no member {}", path));
  }
  // Returns a copy, since `member` points into the local `state`.
  return *member;
}

bool Condition::Holds() const {
  const Json actual = Actual();
  // The type found in the state decides how the expected text is read. Against a string it stays
  // text, so 7 matches "7"; otherwise it is parsed as JSON, so 3 is a number, and text that is not
  // JSON remains a string.
  const Json expected =
      actual.is_string() ? Json(expectedText) : engine::ParseJson(expectedText).value_or(expectedText);
  if (comparison == "==") return actual == expected;
  if (comparison == "!=") return actual != expected;
  // Two strings order by characters, which suits ISO dates but puts "10" before "9".
  if (!actual.is_string() && !(actual.is_number() && expected.is_number())) {
    throw CommandError(fmt::format("{} cannot be ordered against {}", engine::DumpJson(actual), expectedText));
  }
  if (actual == expected) return comparison.ends_with('=');
  // Equal values are settled above. For 3 >= 5, "less" is true but the operator does not start
  // with "<", so the result is false.
  return (actual < expected) == comparison.starts_with('<');
}

std::string Condition::Explain() const {
  return fmt::format("expected {} {} {}, but it is {}", path, comparison, expectedText, engine::DumpJson(Actual()));
}

}  // namespace drive
