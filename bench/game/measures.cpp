/*
 * Reads CPU time and memory use from the operating system and the C library, and picks percentiles
 * out of samples.
 */
#include "bench/game/measures.h"

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <stdexcept>

namespace bench {
namespace {

double Seconds(clockid_t clock) {
  timespec time{};
  clock_gettime(clock, &time);
  return double(time.tv_sec) + double(time.tv_nsec) / 1e9;
}

}  // namespace

double ThreadCpuSeconds() { return Seconds(CLOCK_THREAD_CPUTIME_ID); }

double ProcessCpuSeconds() { return Seconds(CLOCK_PROCESS_CPUTIME_ID); }

double ResidentMegabytes() {
  double pages = 0;
  double residentPages = 0;
  if (!(std::ifstream("/proc/self/statm") >> pages >> residentPages)) throw std::runtime_error("no memory figures");
  return residentPages * double(sysconf(_SC_PAGESIZE)) / 1e6;
}

double HeapMegabytes() {
  const struct mallinfo2 heap = mallinfo2();
  // Blocks that the allocator maps on their own count in hblkhd and not in uordblks, so the two
  // are added.
  return double(heap.uordblks + heap.hblkhd) / 1e6;
}

double Percentile(std::vector<double> values, double percent) {
  // The rank is rounded to the nearest index: of 10 values, 50 percent gives lround(4.5) = 5, the
  // sixth smallest.
  const auto place = values.begin() + std::lround(percent / 100 * double(values.size() - 1));
  std::ranges::nth_element(values, place);
  return *place;
}

}  // namespace bench
