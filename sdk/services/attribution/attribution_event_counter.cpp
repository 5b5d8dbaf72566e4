/*
 * Keeps a highest value for each event type and sends an attribution event for each milestone that
 * a new value reaches or passes. The counts are loaded from the preferences on first use, raised
 * through `SetValue`, and written back as one text after each raise. `Initialize` feeds in the
 * days since the install and starts a loop that feeds in the minutes of this launch.
 */
#include "sdk/services/attribution/attribution_event_counter.h"

#include "engine/core/global.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <limits>
#include <map>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/calendar.h"
#include "engine/core/number_text.h"
#include "engine/core/saturating.h"
#include "engine/core/tasks/task.h"
#include "engine/core/text.h"
#include "platform/preferences.h"
#include "sdk/services/attribution/attribution_events.h"
#include "sdk/services/stored_numbers.h"

namespace sdk {
namespace {

using Counter = AttributionEventCounter;
using Counts = std::map<const Counter::EventType*, int>;

constexpr char DATA_STORAGE_KEY[] = "dar.urezuzivod.oreroruzari.attribution_event_counter_data";
constexpr char INSTALL_DATE_STORAGE_KEY[] = "dar.urezuzivod.oreroruzari.attribution_event_counter_install_date";
constexpr char DATA_STORAGE_SEPARATOR[] = "|";

constexpr int kRetentionDays[] = {1, 3, 7, 14};
constexpr int kRewardedCounts[] = {2, 5, 10, 20, 30, 40, 50, 60, 70};
constexpr int kInterstitialCounts[] = {1, 2, 3, 5, 10, 15, 20, 25, 30, 40, 50, 60, 70, 80};
constexpr int kSessionMinutes[] = {5, 10, 20, 30};
constexpr int kLevels[] = {5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 130, 160, 190, 250, 300, 400, 500, 600, 700};

/// In the order of the stored counts.
constexpr std::array AllEventTypes = {&Counter::Retention, &Counter::RvWatched, &Counter::IsWatched,
                                      &Counter::SessionTime, &Counter::LevelAchieved};

// Pieces belong to types by position. From "3|7|x" retention gets 3, rewarded ads 7 and
// interstitials 0; the types without a piece start at 0 when first looked up.
Counts LoadCounts() {
  const std::vector<std::string> pieces =
      engine::Split(platform::GetPreferences().GetString(DATA_STORAGE_KEY), DATA_STORAGE_SEPARATOR);
  Counts counts;
  for (std::size_t i = 0; i < std::min(pieces.size(), AllEventTypes.size()); ++i) {
    const int count = engine::ParseNumber<int>(pieces[i]).value_or(0);
    // A count grows from 0; one below would send its milestones again.
    counts[AllEventTypes[i]] = HeldTo(DATA_STORAGE_KEY, count, 0, std::numeric_limits<int>::max());
  }
  return counts;
}

Counts& CountPerEvent() {
  struct KeptCounts {
    Counts counts = LoadCounts();
  };
  // The keys are the addresses of the static event types, so callers must pass those objects
  // themselves: a copy would count apart and never be stored.
  Counts& counts = engine::Global<KeptCounts>().counts;
  return counts;
}

void Store(std::string_view key, std::string_view text) {
  platform::GetPreferences().SetString(key, text);
  // With each level and each minute of a session: the main thread does not wait for the disk.
  platform::GetPreferences().FlushSoon();
}

void SaveCounts() {
  std::vector<std::string> pieces;
  // Writes a number for every type, 0 included, since a gap would shift the later ones to the
  // wrong type. A new type belongs at the end of the list for the same reason.
  for (const Counter::EventType* type : AllEventTypes) pieces.push_back(engine::NumberText(CountPerEvent()[type]));
  Store(DATA_STORAGE_KEY, engine::Join(pieces, DATA_STORAGE_SEPARATOR));
}

// Starts at 1 in each launch. With 12 stored, the first twelve minutes change nothing and the
// thirteenth raises the count. The exit token ends the wait, and with it the loop.
engine::Task<> CountSessionMinutes() {
  for (int minutes = 1;; ++minutes) {
    co_await engine::DelaySeconds(60, engine::ExitToken());
    Counter::SetValue(Counter::SessionTime, minutes);
  }
}

int DaysSinceInstall() {
  auto installed = engine::DateTime::ParseIso(platform::GetPreferences().GetString(INSTALL_DATE_STORAGE_KEY));
  // A missing date and an unreadable one are treated alike: today becomes the install date.
  if (!installed) {
    // A device clock that reads no time installs nothing: the days count from the first start whose clock does.
    if (!engine::Calendar::IsDeviceClockPlausible()) return 0;
    const engine::LocalTime now = engine::Calendar::LocalNow();
    // The time of day is taken off, so first launches at 00:10 and at 23:50 store the same date.
    Store(INSTALL_DATE_STORAGE_KEY,
          engine::Calendar::ToStoredWall({now.At() - now.Wall().TimeOfDay(), now.Offset()}, INSTALL_DATE_STORAGE_KEY)
              .Format("yyyy-MM-dd"));
    return 0;
  }
  // The date is kept without its zone: it is damage only beyond the widest span of zones after every time seen.
  if (engine::Calendar::MendStoredWall(*installed, INSTALL_DATE_STORAGE_KEY)) {
    *installed = installed->Date();
    // Written back so that the next launch starts from the mended date.
    Store(INSTALL_DATE_STORAGE_KEY, installed->Format("yyyy-MM-dd"));
  }
  return engine::Calendar::DaysSince(engine::Calendar::FromStoredWall(installed->Date(), INSTALL_DATE_STORAGE_KEY));
}

}  // namespace

// The flag is false for the two types whose value is measured and set, and true for those that may
// be counted up by one. The milestones are sent in the order of their table.
const Counter::EventType Counter::Retention{false, "retention", "Retention_D{0}", kRetentionDays};
const Counter::EventType Counter::RvWatched{true, "rv_watched", "RV_watched_{0}", kRewardedCounts};
const Counter::EventType Counter::IsWatched{true, "is_watched", "IS_watched_{0}", kInterstitialCounts};
const Counter::EventType Counter::SessionTime{false, "session_time", "Session_time_{0}", kSessionMinutes};
const Counter::EventType Counter::LevelAchieved{true, "level_achieved", "Level_achieved_{0}", kLevels};

// The format is known only at run time, hence `fmt::runtime`. For retention, 7 gives
// "Retention_D7".
std::string AttributionEventCounter::EventType::GetEventNameFor(int count) const {
  return fmt::format(fmt::runtime(FormatString), count);
}

void AttributionEventCounter::Initialize() {
  // Nobody awaits the loop; it runs beside the rest of the launch.
  CountSessionMinutes();
  SetValue(Retention, DaysSinceInstall());
}

void AttributionEventCounter::SetValue(const EventType& eventType, int value) {
  int& count = CountPerEvent()[&eventType];
  if (value <= count) return;
  // The new count is in place before any event goes out, so a nested call for the same type
  // compares with it and does not repeat a milestone.
  const int previous = std::exchange(count, value);
  for (const int milestone : eventType.PossibleValues) {
    // A jump sends every milestone it passes: retention going from 2 to 8 sends 3 and 7, but not
    // 14.
    if (milestone > previous && milestone <= value) AttributionEvents::Track(eventType.GetEventNameFor(milestone));
  }
  // Stored after the events: if the process ends in between, the next launch reads the old count
  // and can send them again.
  SaveCounts();
}

void AttributionEventCounter::IncrementValue(const EventType& eventType) {
  if (!eventType.CanBeIncremented) throw std::invalid_argument("Event type cannot be incremented.");
  // At the largest int the sum stays the same, so `SetValue` returns without an event.
  SetValue(eventType, engine::SaturatingAdd(CountPerEvent()[&eventType], 1));
}

}  // namespace sdk
