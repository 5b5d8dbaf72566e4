#include "sdk/core/monetization/revenue_trackers.h"

#include <algorithm>
#include <iterator>
#include <numeric>

#include "engine/core/clock.h"
#include "sdk/services/ad_records.h"

namespace sdk {
namespace {

engine::DateTime TodayDate() { return engine::Clock::UtcNow().Date(); }

}  // namespace

void DayRevenue::Describe(engine::Type<DayRevenue>& type) {
  type.Field("Date", &DayRevenue::Date);
  type.Field("AdRevenue", &DayRevenue::AdRevenue);
}

void LtvTracker::Initialize(const std::vector<DayRevenue>& records) {
  RevenueRecords.insert(RevenueRecords.end(), records.begin(), records.end());
  const engine::DateTime lastOutdated = TodayDate().AddDays(-MaxDaysToKeep);
  std::erase_if(RevenueRecords, [&](const DayRevenue& record) { return record.Date <= lastOutdated; });
}

void LtvTracker::TrackAdRevenue(double revenue) {
  const engine::DateTime today = TodayDate();
  const auto record = std::ranges::find(RevenueRecords, today, &DayRevenue::Date);
  if (record == RevenueRecords.end()) {
    RevenueRecords.push_back({today, revenue});
  } else {
    record->AdRevenue += revenue;
  }
}

double LtvTracker::GetRollingLtvForDays(int days) const {
  if (days < 0) return 0;
  const engine::DateTime firstDay = TodayDate().AddDays(-days);
  double sum = 0;
  for (const DayRevenue& record : RevenueRecords) {
    if (record.Date >= firstDay) sum += record.AdRevenue;
  }
  return sum;
}

AbpTracker::AbpTracker()
    : BidPriceRecords{{BannerAdTypeName, {}}, {InterstitialAdTypeName, {}}, {RewardedVideoAdTypeName, {}}} {}

void AbpTracker::Initialize(const BidPrices& records) {
  for (const auto& [adType, prices] : records) BidPriceRecords[adType] = prices;
}

void AbpTracker::TrackBidPrice(const std::string& adType, double price) {
  std::vector<double>& prices = BidPriceRecords[adType];
  prices.push_back(price);
  if (std::ssize(prices) > MaxImpressionsToKeep) prices.erase(prices.begin(), prices.end() - MaxImpressionsToKeep);
}

double AbpTracker::GetAbpForImpressions(std::string_view adType, int count) const {
  const auto entry = BidPriceRecords.find(adType);
  if (count < 1 || count > MaxImpressionsToKeep || entry == BidPriceRecords.end()) return 0;
  const std::vector<double>& prices = entry->second;
  return std::ssize(prices) < count ? 0 : std::accumulate(prices.end() - count, prices.end(), 0.0) / count;
}

}  // namespace sdk
