#include "engine/core/calendar.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine {

DateTime Calendar::Past(DateTime moment, DateTime now) { return std::min(moment, now); }

TimeSpan Calendar::Since(DateTime moment, DateTime now) { return now - Past(moment, now); }

bool Calendar::Settle(DateTime& moment, std::string_view name, DateTime now) {
  if (moment <= now) return false;
  Log::Warning("{} is {}, after the clock's {}: it is taken as now", name, moment.ToIso(), now.ToIso());
  moment = now;
  return true;
}

void Calendar::Stamp(DateTime& stamp, DateTime now) { stamp = std::max(stamp, now); }

bool Calendar::IsNewDay(DateTime lastPaid, DateTime now) { return now.Date() > lastPaid.Date(); }

TimeSpan Calendar::TimeLeft(DateTime start, TimeSpan length, DateTime now) {
  return std::clamp(length - Since(start, now), TimeSpan(), std::max(length, TimeSpan()));
}

TimeSpan Calendar::UntilMidnight(DateTime now) { return TimeLeft(now.Date(), TimeSpan::FromDays(1), now); }

}  // namespace engine
