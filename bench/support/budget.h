#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

namespace bench {

/// What one iteration of a benchmark cost.
struct Cost {
  double milliseconds = 0;      ///< Of CPU time, in the quickest repetition: other programs only ever add to it.
  double allocations = 0;       ///< From the counter `kAllocations`, in the worst repetition.
  double wallMilliseconds = 0;  ///< In the quickest repetition, for work that runs on other threads.
};
inline constexpr char kAllocations[] = "allocations";

/// The most that a figure may be.
struct Budget {
  std::string name;
  double limit;
  /// Works the figure out from the costs, which are listed by benchmark name, such as "Frame/10".
  std::function<double(const std::map<std::string, Cost>&)> figure;
};

/// Each prints a figure beside its budget, and returns whether it keeps to it.
bool ReportAtMost(std::string_view name, double figure, double limit);
bool ReportAtLeast(std::string_view name, double figure, double limit);

/// Runs the registered benchmarks and prints each figure beside its budget. Returns the program's exit code: 1 if any
/// is over its budget, or has not been measured.
int RunAgainstBudgets(int argc, char** argv, std::initializer_list<Budget> budgets);

}  // namespace bench
