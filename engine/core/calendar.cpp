#include "engine/core/calendar.h"

#include <algorithm>
#include <atomic>

#include "engine/core/global.h"
#include "engine/core/log.h"

namespace engine {
namespace {

struct SeenState {
  /// The ticks of the latest instant seen; any thread may raise it.
  std::atomic<std::int64_t> latest = 0;
  std::function<void()> keeper;
};

SeenState& Seen() { return Global<SeenState>(); }

void Raise(DateTime utc) {
  std::atomic<std::int64_t>& latest = Seen().latest;
  std::int64_t seen = latest.load();
  while (seen < utc.Ticks() && !latest.compare_exchange_weak(seen, utc.Ticks())) {
  }
}

}  // namespace

DateTime Calendar::Now() {
  const DateTime utc = Clock::UtcNow();
  Raise(utc);
  if (Seen().keeper) Seen().keeper();
  return utc + Clock::UtcOffset(utc);
}

DateTime Calendar::LatestSeen() {
  Raise(Clock::UtcNow());
  return DateTime::FromTicks(Seen().latest.load());
}

void Calendar::Witness(DateTime utc) { Raise(utc); }

void Calendar::SetKeeper(std::function<void()> keeper) { Seen().keeper = std::move(keeper); }

DateTime Calendar::ToUtc(DateTime local) {
  // The offset is a function of universal time. Of the instants that the offsets a day before and after give, the
  // earlier that reads back as this local time; in an hour that the clock skipped, the later one.
  const TimeSpan day = TimeSpan::FromDays(1);
  const TimeSpan before = Clock::UtcOffset(local - day), after = Clock::UtcOffset(local + day);
  const DateTime first = local - std::max(before, after), second = local - std::min(before, after);
  return first + Clock::UtcOffset(first) == local ? first : second;
}

DateTime Calendar::Past(DateTime moment, DateTime now) { return std::min(moment, now); }

TimeSpan Calendar::Between(DateTime startUtc, DateTime endUtc) { return std::max(endUtc - startUtc, TimeSpan()); }

TimeSpan Calendar::Since(DateTime moment) { return Between(ToUtc(moment), Clock::UtcNow()); }

TimeSpan Calendar::Since(DateTime moment, DateTime now) { return Between(moment, now); }

DateTime Calendar::LocalIn(TimeSpan length) {
  const DateTime end = Clock::UtcNow() + length;
  return end + Clock::UtcOffset(end);
}

TimeSpan Calendar::Until(DateTime moment) { return Between(Clock::UtcNow(), ToUtc(moment)); }

int Calendar::DaysSince(DateTime moment, DateTime now) { return std::max((now.Date() - moment.Date()).Days(), 0); }

bool Calendar::Mend(DateTime& moment, std::string_view name, DateTime now) {
  const DateTime latest = LatestSeen();
  if (ToUtc(moment) <= latest) return false;
  Log::Warning("{} is {}, after the latest time seen, {}: it is now {}", name, moment.ToIso(),
               (latest + Clock::UtcOffset(latest)).ToIso(), now.ToIso());
  moment = now;
  return true;
}

void Calendar::Stamp(DateTime& stamp, DateTime now) { stamp = std::max(stamp, now); }

void Calendar::StampPayment(DateTime& stamp, DateTime offeredAt) { Stamp(stamp, std::max(Now(), offeredAt)); }

bool Calendar::IsNewDay(DateTime lastPaid, DateTime now) { return now.Date() > lastPaid.Date(); }

TimeSpan Calendar::TimeLeft(DateTime start, TimeSpan length) {
  return std::clamp(length - Since(start), TimeSpan(), std::max(length, TimeSpan()));
}

TimeSpan Calendar::TimeLeft(DateTime start, TimeSpan length, DateTime now) {
  return std::clamp(length - Since(start, now), TimeSpan(), std::max(length, TimeSpan()));
}

TimeSpan Calendar::UntilMidnight(DateTime now) { return Between(now, now.Date() + TimeSpan::FromDays(1)); }

}  // namespace engine
