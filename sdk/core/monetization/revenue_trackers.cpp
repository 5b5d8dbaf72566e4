/*
 * Keeps two histories of ad revenue: a sum for each day, and a list of single revenues for each ad
 * type. `Initialize` filters what was stored, the tracking methods add to it, and the getters
 * compute their figures anew from the lists. The public record members are also what the profile
 * saves, so a change of their form changes the file.
 */
#include "sdk/core/monetization/revenue_trackers.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numeric>
#include <set>

#include "engine/core/calendar.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "sdk/services/ad_records.h"

namespace sdk {
namespace {

// A day begins at midnight of universal time, whatever the player's time zone.
engine::DateTime TodayDate() { return engine::Calendar::Now().Utc().Date(); }

// Used just for the warnings; it repeats the file name held by `PlayerMonetizationDataStorage` and
// has to follow it.
constexpr char kFile[] = "PlayerMonetizationData.json";

void Warn(std::string_view field, std::size_t count, std::string_view what) {
  engine::Log::Warning("{} in {} has {} {}.", field, kFile, count, what);
}

/// Far above what one impression earns, and what a day earns, so that no sum of those read can overflow.
constexpr double kMostImpressionRevenue = 1'000;
constexpr double kMostDayRevenue = 1'000'000;

/// A revenue that the profile records: above 0 and at most `most`.
bool IsRevenue(double value, double most) { return value > 0 && value <= most; }

}  // namespace

void DayRevenue::Describe(engine::Type<DayRevenue>& type) {
  type.Field("Date", &DayRevenue::Date);
  type.Field("AdRevenue", &DayRevenue::AdRevenue);
}

void LtvTracker::Initialize(const std::vector<DayRevenue>& records) {
  const engine::DateTime today = TodayDate();
  // With 10 May as today this is 2 May, so the records of 3 to 10 May stay: eight days, today
  // included.
  const engine::DateTime lastOutdated = today.AddDays(-MaxDaysToKeep);
  // Each day has one record, of a revenue that was recorded; one that is not is left out.
  std::set<engine::DateTime> days;
  // Days that are already recorded count as taken, so a stored record of such a day is left out
  // rather than added.
  for (const DayRevenue& record : RevenueRecords) days.insert(record.Date);
  std::size_t faulty = 0;
  std::size_t ahead = 0;
  for (const DayRevenue& record : records) {
    if (record.Date <= lastOutdated) continue;
    // A date with a time of day is refused, and so is a NaN revenue, since it fails both
    // comparisons. The insertion stands last on purpose: a record refused for its date or revenue
    // does not take the day from a good one that follows.
    if (record.Date != record.Date.Date() || !IsRevenue(record.AdRevenue, kMostDayRevenue) ||
        !days.insert(record.Date).second) {
      ++faulty;
    } else {
      // A day ahead was earned before the calendar was set back: it is today's, and ages from today on.
      if (record.Date > today) ++ahead;
      // If today is 10 May, 2 stored for that day and 3 stored for 12 May become a single record
      // of 5 for 10 May.
      AddToDay(std::min(record.Date, today), record.AdRevenue);
    }
  }
  if (faulty > 0) {
    Warn("RevenueRecords", faulty,
         fmt::format("records of no day, or of a day again, or of a revenue not above 0 and at most {}: left out",
                     kMostDayRevenue));
  }
  if (ahead > 0) Warn("RevenueRecords", ahead, "records of days after today: counted as today's");
}

void LtvTracker::AddToDay(engine::DateTime day, double revenue) {
  const auto record = std::ranges::find(RevenueRecords, day, &DayRevenue::Date);
  if (record == RevenueRecords.end()) {
    RevenueRecords.push_back({day, revenue});
  } else {
    // Held to what the next start reads.
    record->AdRevenue = std::min(record->AdRevenue + revenue, kMostDayRevenue);
  }
}

// Outdated days are not removed here but at the next `Initialize`, so a long session may hold more
// than `MaxDaysToKeep` records.
void LtvTracker::TrackAdRevenue(double revenue) { AddToDay(TodayDate(), revenue); }

double LtvTracker::GetRollingLtvForDays(int days) const {
  if (days < 0) return 0;
  // On 10 May, 0 covers today alone and 2 covers 8 to 10 May. Beyond 7 the range reaches days that
  // loading has dropped.
  const engine::DateTime firstDay = TodayDate().AddDays(-days);
  double sum = 0;
  for (const DayRevenue& record : RevenueRecords) {
    if (record.Date >= firstDay) sum += record.AdRevenue;
  }
  return sum;
}

// The three entries exist from the start, because `Initialize` recognizes an ad type by finding
// its entry.
AbpTracker::AbpTracker()
    : BidPriceRecords{{BannerAdTypeName, {}}, {InterstitialAdTypeName, {}}, {RewardedVideoAdTypeName, {}}} {}

void AbpTracker::Initialize(const BidPrices& records) {
  std::size_t unknown = 0;
  std::size_t faulty = 0;
  std::size_t surplus = 0;
  for (const auto& [adType, prices] : records) {
    // Only the revenues of the three ad types are recorded.
    const auto kept = BidPriceRecords.find(adType);
    if (kept == BidPriceRecords.end()) {
      ++unknown;
      continue;
    }
    std::vector<double>& list = kept->second;
    // Replaces what the list held, unlike `LtvTracker::Initialize`, which adds to its records.
    list.clear();
    for (const double price : prices) {
      if (IsRevenue(price, kMostImpressionRevenue)) list.push_back(price);
    }
    // Counted before the trimming, so that surplus revenues do not pass for faulty ones. Of 60
    // stored revenues with 4 faulty, 56 remain, 6 are surplus and the newest 50 are kept.
    faulty += prices.size() - list.size();
    if (std::ssize(list) > MaxImpressionsToKeep) {
      surplus += list.size() - MaxImpressionsToKeep;
      list.erase(list.begin(), list.end() - MaxImpressionsToKeep);
    }
  }
  if (unknown > 0) Warn("AbpImpressionRecords", unknown, "lists of no known ad type: left out");
  if (faulty > 0) {
    Warn("AbpImpressionRecords", faulty,
         fmt::format("revenues that are not above 0 and at most {}: left out", kMostImpressionRevenue));
  }
  // The 50 in this text is written out and has to change together with `MaxImpressionsToKeep`.
  if (surplus > 0) Warn("AbpImpressionRecords", surplus, "revenues beyond the last 50 of their type: left out");
}

void AbpTracker::TrackBidPrice(const std::string& adType, double price) {
  std::vector<double>& prices = BidPriceRecords[adType];
  prices.push_back(price);
  // The list is oldest first, so erasing from the front drops the oldest.
  if (std::ssize(prices) > MaxImpressionsToKeep) prices.erase(prices.begin(), prices.end() - MaxImpressionsToKeep);
}

double AbpTracker::GetAbpForImpressions(std::string_view adType, int count) const {
  const auto entry = BidPriceRecords.find(adType);
  if (count < 1 || count > MaxImpressionsToKeep || entry == BidPriceRecords.end()) return 0;
  const std::vector<double>& prices = entry->second;
  // For revenues 1, 2, 3 and 6, a count of 2 gives (3 + 6) / 2 = 4.5, and a count of 5 gives 0.
  // The start value 0.0 makes the sum a double; a plain 0 would cut off the fractions.
  return std::ssize(prices) < count ? 0 : std::accumulate(prices.end() - count, prices.end(), 0.0) / count;
}

}  // namespace sdk
