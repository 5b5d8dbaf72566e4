/*
 * Runs the registered benchmarks and holds their costs against budgets. CostReporter prints the
 * usual console table and keeps one cost for each benchmark name. After the run, each budget works
 * out its figure from that map, and the exit code is 0 only if all fit.
 */
#include "bench/support/budget.h"

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

namespace bench {
namespace {

class CostReporter final : public benchmark::ConsoleReporter {
 public:
  CostReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
      // Leaves out aggregates such as the mean of repetitions, and runs without iterations, by
      // which Note divides.
      if (run.run_type == Run::RT_Iteration && run.iterations > 0) Note(run);
    }
  }

  std::map<std::string, Cost> costs;

 private:
  // Merges the repetitions of a benchmark into the lowest times and the highest allocations: 2.0
  // and 1.8 ms leave 1.8.
  void Note(const Run& run) {
    const std::string name = run.run_name.function_name + (run.run_name.args.empty() ? "" : "/" + run.run_name.args);
    const double milliseconds = 1000 * run.cpu_accumulated_time / double(run.iterations);
    const double wallMilliseconds = 1000 * run.real_accumulated_time / double(run.iterations);
    // Inserts only for a new name, so later repetitions get the stored cost and lower it below.
    Cost& cost = costs.try_emplace(name, Cost{milliseconds, 0, wallMilliseconds}).first->second;
    cost.wallMilliseconds = std::min(cost.wallMilliseconds, wallMilliseconds);
    cost.milliseconds = std::min(cost.milliseconds, milliseconds);
    if (const auto counter = run.counters.find(kAllocations); counter != run.counters.end()) {
      // The counter holds a sum over the run: 300 in 100 iterations are 3 each.
      cost.allocations = std::max(cost.allocations, counter->second.value / double(run.iterations));
    }
  }
};

bool Print(std::string_view name, double figure, std::string_view relation, double limit, bool fits) {
  fmt::print("{:<56} {:>9.5g}   budget {} {:<6} {}\n", name, figure, relation, limit, fits ? "ok" : "MISSED");
  return fits;
}

bool Report(const Budget& budget, const std::map<std::string, Cost>& costs) {
  try {
    return ReportAtMost(budget.name, budget.figure(costs), budget.limit);
  } catch (const std::out_of_range&) {
    fmt::print("{:<56} not measured\n", budget.name);
    return false;
  }
}

}  // namespace

bool ReportAtMost(std::string_view name, double figure, double limit) {
  return Print(name, figure, "<=", limit, figure <= limit);
}

bool ReportAtLeast(std::string_view name, double figure, double limit) {
  return Print(name, figure, ">=", limit, figure >= limit);
}

int RunAgainstBudgets(int argc, char** argv, std::initializer_list<Budget> budgets) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  CostReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  fmt::print("\n");
  bool allFit = true;
  for (const Budget& budget : budgets) allFit &= Report(budget, reporter.costs);
  return allFit ? 0 : 1;
}

}  // namespace bench
