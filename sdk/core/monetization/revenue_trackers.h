#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/date_time.h"
#include "engine/core/text.h"
#include "engine/data/type.h"

namespace sdk {

struct DayRevenue {
  static void Describe(engine::Type<DayRevenue>& type);

  engine::DateTime Date;  ///< A day of universal time.
  double AdRevenue = 0;
};

/// The ad revenue of each of the last days.
class LtvTracker {
 public:
  static constexpr int MaxDaysToKeep = 8;

  /// Adds the stored records, and drops those that are too old. One that the tracker could not have written (a
  /// second record of a day, or a revenue that is not above 0) is left out with a warning; one of a day after today,
  /// which a calendar set back leaves, is added to today's with a warning.
  void Initialize(const std::vector<DayRevenue>& records);
  void TrackAdRevenue(double revenue);
  /// Today and the `days` before it; 0 for a negative count.
  double GetRollingLtvForDays(int days) const;

  std::vector<DayRevenue> RevenueRecords;

 private:
  void AddToDay(engine::DateTime day, double revenue);
};

/// The revenues of the last impressions of each ad type, oldest first.
using BidPrices = std::map<std::string, std::vector<double>, engine::LessIgnoreCase>;

/// The average bid price of each ad type.
class AbpTracker {
 public:
  static constexpr int MaxImpressionsToKeep = 50;

  AbpTracker();

  /// Takes the lists of the three ad types, each with its last `MaxImpressionsToKeep` revenues above 0. What else
  /// is stored is left out with a warning.
  void Initialize(const BidPrices& records);
  void TrackBidPrice(const std::string& adType, double price);
  /// Over the last `count` impressions; 0 when there are fewer, or `count` is outside 1 to `MaxImpressionsToKeep`.
  double GetAbpForImpressions(std::string_view adType, int count) const;

  BidPrices BidPriceRecords;
};

}  // namespace sdk
