#include "bench/game/sdk_sampler.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <execinfo.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <span>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "bench/game/measures.h"

namespace bench {
namespace {

/// On the wall clock: a timer on CPU time fires only at the kernel's ticks, which are too few.
constexpr timespec kPeriod{0, 250'000};

enum class Layer { kSdk, kGameOrEngine, kDriver };

/// Parts of mangled names; the first that a name holds decides. Other functions work for whoever called them, but for
/// the engine's own work that an SDK frame only starts: the world's step, the drawing, and the building and the
/// switching on and off of the game's objects, which a pool of the SDK does where the game would otherwise do it.
constexpr std::pair<std::string_view, Layer> kMarks[] = {
    {"5drive", Layer::kDriver},
    {"4game", Layer::kGameOrEngine},
    {"3sdk", Layer::kSdk},
    {"6engine5World4Step", Layer::kGameOrEngine},
    {"6engine15DrawListBuilder", Layer::kGameOrEngine},
    {"6engine6Prefab11Instantiate", Layer::kGameOrEngine},
    {"6engine6Object9SetActive", Layer::kGameOrEngine},
    {"6engine6Object13RefreshActive", Layer::kGameOrEngine},
};

struct Stack {
  std::array<void*, 64> addresses;
  int depth;
  double cpuSeconds;
};

std::array<Stack, 100'000> stacks;
std::atomic<std::size_t> stackCount = 0;
double lastSampleAt = 0;

void TakeSample(int) {
  if (stackCount == stacks.size()) return;
  Stack& stack = stacks[stackCount];
  stack.cpuSeconds = ThreadCpuSeconds() - lastSampleAt;
  stack.depth = backtrace(stack.addresses.data(), int(stack.addresses.size()));
  lastSampleAt = ThreadCpuSeconds();
  ++stackCount;
}

void IgnoreFailure(void*, const char*, int) {}

std::string_view FunctionAt(void* address) {
  static backtrace_state* const symbols = backtrace_create_state(nullptr, false, IgnoreFailure, nullptr);
  std::string_view name;
  const auto keep = [](void* kept, std::uintptr_t, const char* found, std::uintptr_t, std::uintptr_t) {
    if (found) *static_cast<std::string_view*>(kept) = found;
  };
  backtrace_syminfo(symbols, reinterpret_cast<std::uintptr_t>(address), keep, IgnoreFailure, &name);
  return name;
}

/// With the function that decided it.
std::pair<Layer, std::string_view> LayerOf(const Stack& stack) {
  for (void* address : std::span(stack.addresses).first(stack.depth)) {
    const std::string_view name = FunctionAt(address);
    for (const auto& [mark, layer] : kMarks) {
      if (name.find(mark) != name.npos) return {layer, name};
    }
  }
  return {Layer::kDriver, {}};
}

/// Without the arguments, which make names of coroutines and templates too long to read.
std::string Readable(std::string_view mangled) {
  int status = 0;
  const std::unique_ptr<char, decltype(&std::free)> plain(
      abi::__cxa_demangle(std::string(mangled).c_str(), nullptr, nullptr, &status), &std::free);
  std::string name = plain ? plain.get() : std::string(mangled);
  return name.substr(0, name.find('('));
}

/// Most first.
std::vector<std::pair<std::string, double>> Ranked(const std::map<std::string, double>& byFunction) {
  std::vector<std::pair<std::string, double>> ranked(byFunction.begin(), byFunction.end());
  std::ranges::sort(ranked, std::ranges::greater{}, &std::pair<std::string, double>::second);
  return ranked;
}

}  // namespace

SdkSampler::SdkSampler() {
  // The first use loads the unwinder, which must not happen in a signal handler.
  TakeSample(0);
  stackCount = 0;
  std::signal(SIGPROF, TakeSample);

  sigevent event{};
  event.sigev_notify = SIGEV_THREAD_ID;
  event.sigev_signo = SIGPROF;
  event._sigev_un._tid = gettid();
  if (timer_create(CLOCK_MONOTONIC, &event, &timer) != 0) throw std::runtime_error("no timer");
  const itimerspec schedule{kPeriod, kPeriod};
  timer_settime(timer, 0, &schedule, nullptr);
}

SdkSampler::~SdkSampler() { timer_delete(timer); }

SdkSampler::CpuSeconds& SdkSampler::CpuSeconds::operator+=(const CpuSeconds& other) {
  sdk += other.sdk;
  app += other.app;
  std::map<std::string, double> byFunction(sdkByFunction.begin(), sdkByFunction.end());
  for (const auto& [function, seconds] : other.sdkByFunction) byFunction[function] += seconds;
  sdkByFunction = Ranked(byFunction);
  return *this;
}

SdkSampler::CpuSeconds SdkSampler::Total() const {
  CpuSeconds total;
  std::map<std::string, double> byFunction;
  for (const Stack& stack : std::span(stacks).first(stackCount)) {
    const auto [layer, function] = LayerOf(stack);
    if (layer == Layer::kSdk) {
      total.sdk += stack.cpuSeconds;
      byFunction[Readable(function)] += stack.cpuSeconds;
    }
    if (layer != Layer::kDriver) total.app += stack.cpuSeconds;
  }
  total.sdkByFunction = Ranked(byFunction);
  return total;
}

}  // namespace bench
