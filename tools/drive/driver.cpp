/*
 * Turns one line of text into one JSON answer. The line is split into words, the first word picks
 * an entry from a table, the entry's usage text decides how many arguments fit, and its function
 * acts on the session, the player, the monkey or the clock. Helpers report failure by throwing
 * `CommandError`, which `Execute` alone turns into a failed answer. Quit and kill merely record an
 * ending, which the calling program has to read after the command.
 */
#include "tools/drive/driver.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/data/disk_spell.h"
#include "engine/host/offscreen_view.h"
#include "engine/scene/input.h"
#include "tools/drive/observation.h"
#include "tools/drive/target.h"

namespace drive {
namespace {

using engine::Json;

/// Splits at blanks outside quotes, up to a "#" that begins a word.
std::vector<std::string> SplitWords(std::string_view line) {
  // The line `tap "a b" # x` gives the words tap and a b. A "#" inside a word, as in a#b, stays
  // part of it. Quotes count just at the start of a word, and a closing quote ends the word even
  // when no blank follows.
  std::vector<std::string> words;
  while (!(line = engine::TrimStart(line)).empty() && !line.starts_with('#')) {
    const bool isQuoted = line.starts_with('"') || line.starts_with('\'');
    const std::size_t end = isQuoted ? line.find(line.front(), 1) : line.find_first_of(" \t\r");
    if (isQuoted && end == line.npos) throw CommandError("a quote is not closed");
    // `isQuoted` converts to 0 or 1 here, so the second `substr` drops the opening quote and
    // leaves other words whole.
    words.emplace_back(line.substr(0, end).substr(isQuoted));
    line = end == line.npos ? "" : line.substr(end + 1);
  }
  return words;
}

template <class Number>
Number ParseAmount(const std::string& word) {
  // The type sets what is accepted: `frames` reads an int, the commands that take seconds read a
  // double. Zero passes, negative numbers do not.
  const std::optional<Number> number = engine::ParseNumber<Number>(word);
  if (!number || *number < 0) throw CommandError(fmt::format("{} is not an amount", word));
  return *number;
}

bool ParseSwitch(const std::string& word) {
  if (word != "on" && word != "off") throw CommandError("expected on or off");
  return word == "on";
}

void Expect(const Condition& condition) {
  if (!condition.Holds()) throw CommandError(condition.Explain());
}

void Autoplay(Player& player, std::span<const std::string> words, Json& answer) {
  std::optional<Condition> goal;
  // `Takes` has let through either one argument or five, so a second word means that words 2 to 4
  // exist as well.
  if (words.size() > 1) {
    if (words[1] != "until") throw CommandError("expected until");
    goal.emplace(words[2], words[3], words[4]);
  }
  const double start = engine::Clock::RealTime();
  // Without a goal the callback stays false, so play lasts the full time and that counts as
  // success. With one, running out of time is a failure that tells the value found. A path that
  // the state lacks throws at the first check, before any gesture.
  const bool isReached = player.Play(ParseAmount<double>(words[0]), [&goal] { return goal && goal->Holds(); });
  if (goal && !isReached) throw CommandError(goal->Explain());
  answer["seconds"] = std::lround(engine::Clock::RealTime() - start);
}

void SkipHours(const std::string& word) {
  // Not `ParseAmount`, so a negative number is accepted and shifts the calendar back.
  const std::optional<double> hours = engine::ParseNumber<double>(word);
  if (!hours) throw CommandError(fmt::format("{} is not a number of hours", word));
  engine::Clock::ShiftCalendar(engine::TimeSpan::FromHours(*hours));
}

/// What the app has done to its files since it began, which the state leaves out since the pool's timing moves it a
/// little: a fault walk numbers the operations by it.
void CountDisk(Json& answer) {
  const engine::DiskSpell::Counts counts = engine::DiskSpell::Counted();
  answer["operations"] = counts.operations;
  answer["writes"] = counts.writes;
  answer["bytes"] = counts.bytes;
  answer["syncs"] = counts.syncs;
}

void Shoot(Session& session, const std::string& file, Json& answer) {
  engine::OffscreenView& view = session.View();
  if (!view.SaveScreenshot(file)) throw CommandError(fmt::format("{} cannot be written", file));
  answer["drawCalls"] = view.Stats().drawCalls;
  answer["triangles"] = view.Stats().triangles;
}

}  // namespace

// The usage text is also the grammar: `Name` and `Takes` read it, so a new entry needs exactly one
// blank before each argument and " [" before the optional part.
struct Driver::Command {
  /// The name, a word for each argument, and what is optional in brackets.
  std::string_view usage;
  void (*run)(Driver& driver, Words arguments, Json& answer);

  std::string_view Name() const { return usage.substr(0, usage.find(' ')); }
  bool Takes(Words arguments) const {
    const auto blanks = [](std::string_view text) { return static_cast<std::size_t>(std::ranges::count(text, ' ')); };
    // For autoplay the whole usage has five blanks and the part before " [" has one, so five
    // arguments or one fit, and nothing between. Without brackets `find` gives npos, both counts
    // are equal, and a single number fits.
    return arguments.size() == blanks(usage) || arguments.size() == blanks(usage.substr(0, usage.find(" [")));
  }
};

const Driver::Command& Driver::FindCommand(std::string_view name) {
  static const Command commands[] = {
      {"wait SECONDS", [](Driver& d, Words w, Json&) { d.session.RunSeconds(ParseAmount<double>(w[0])); }},
      {"frames N", [](Driver& d, Words w, Json&) { d.session.RunFrames(ParseAmount<int>(w[0])); }},
      {"tap TARGET", [](Driver& d, Words w, Json&) { d.session.Tap(PressPoint(w[0])); }},
      {"drag FROM TO", [](Driver& d, Words w, Json&) { d.session.Drag(PressPoint(w[0]), DropPoint(w[1])); }},
      {"key NAME",
       [](Driver& d, Words w, Json&) {
         // Key names are lower-cased first, and "back" stands for whatever key the engine uses for
         // going back.
         const std::string key = engine::ToLower(w[0]);
         d.session.PressKey(key == "back" ? engine::Input::kBackKey : key);
       }},
      {"screen", [](Driver&, Words, Json& answer) { answer.update(DescribeScreen()); }},
      {"state", [](Driver&, Words, Json& answer) { answer.update(DescribeState()); }},
      {"disk", [](Driver&, Words, Json& answer) { CountDisk(answer); }},
      {"expect PATH OP VALUE", [](Driver&, Words w, Json&) { Expect(Condition(w[0], w[1], w[2])); }},
      {"shot FILE.png", [](Driver& d, Words w, Json& answer) { Shoot(d.session, w[0], answer); }},
      {"autoplay SECONDS [until PATH OP VALUE]",
       [](Driver& d, Words w, Json& answer) { Autoplay(d.player, w, answer); }},
      {"monkey SECONDS", [](Driver& d, Words w, Json&) { d.monkey.Play(ParseAmount<double>(w[0])); }},
      {"pause", [](Driver& d, Words, Json&) { d.session.SetInBackground(true); }},
      {"resume", [](Driver& d, Words, Json&) { d.session.SetInBackground(false); }},
      {"online on|off", [](Driver& d, Words w, Json&) { d.session.App().Platform().SetOnline(ParseSwitch(w[0])); }},
      {"skip HOURS", [](Driver&, Words w, Json&) { SkipHours(w[0]); }},
      {"quit", [](Driver& d, Words, Json&) { d.ending = Ending::kQuit; }},
      {"kill", [](Driver& d, Words, Json&) { d.ending = Ending::kKill; }},
  };
  const auto found = std::ranges::find(commands, name, &Command::Name);
  if (found == std::end(commands)) throw CommandError(fmt::format("there is no command {}", name));
  return *found;
}

// The session is declared first and so built first; the player and the monkey keep references to
// it. The monkey's seed is the complement of the app's, so the two always differ, and a missing
// seed counts as 0.
Driver::Driver(const SessionOptions& options)
    : session(options), player(session), monkey(session, ~options.app.seed.value_or(0)) {}

Json Driver::Execute(std::string_view line) {
  try {
    const std::vector<std::string> words = SplitWords(line);
    if (words.empty()) return nullptr;
    const Command& command = FindCommand(words.front());
    // A view into `words`, valid just for this call, so a command must copy what it wants to keep.
    const Words arguments = Words(words).subspan(1);
    if (!command.Takes(arguments)) throw CommandError(fmt::format("usage: {}", command.usage));
    Json answer = {{"ok", true}};
    command.run(*this, arguments, answer);
    return answer;
  } catch (const CommandError& error) {
    return {{"ok", false}, {"error", error.what()}};
  }
}

}  // namespace drive
