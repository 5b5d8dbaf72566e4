#pragma once

#include <vector>

namespace bench {

/// Seconds of CPU time, which other programs on the machine do not add to.
double ThreadCpuSeconds();
double ProcessCpuSeconds();
double ResidentMegabytes();
/// What the program holds of the heap, without what the allocator keeps free.
double HeapMegabytes();

/// The value that `percent` of them do not exceed. There must be at least one.
double Percentile(std::vector<double> values, double percent);

}  // namespace bench
