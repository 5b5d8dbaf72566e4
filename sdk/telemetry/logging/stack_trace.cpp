/*
 * Captures the calling thread's stack and turns it into readable text in separate stages.
 * Capturing walks the stack with the unwinder and stores bare addresses. Frames later resolves
 * them through libbacktrace, and Print drops the logger's inner frames and formats one line for
 * each remaining frame. All lookups share one process-wide libbacktrace state behind a mutex, so
 * threads that print at the same time take turns.
 */
#include "sdk/telemetry/logging/stack_trace.h"

#include <backtrace.h>
#include <cxxabi.h>
#include <fmt/format.h>
#include <unwind.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <mutex>
#include <string_view>

#include "engine/core/text.h"

namespace sdk {
namespace {

constexpr std::size_t kMaxFrames = 48;

/// How the names of the logger's entry points begin. A template's symbol has its return type in front.
constexpr std::string_view kLoggerMethods[] = {"sdk::ILogger::Log", "sdk::StreamLogger::Log",
                                               "sdk::FilteredLogStream::Log"};

bool IsLoggerMethod(const StackFrame& frame) {
  return std::ranges::any_of(kLoggerMethods,
                             [&](std::string_view name) { return engine::Contains(frame.function, name); });
}

std::string Demangle(const char* symbol) {
  // Names without the C++ prefix, such as "main", are kept as they are. The demangler also accepts
  // bare type codes and would turn a C function called "i" into "int".
  if (!std::string_view(symbol).starts_with("_Z")) return symbol;
  // The demangler allocates its result with malloc, so it must go back through free. On failure it
  // returns null, and the mangled name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(symbol, nullptr, nullptr, nullptr),
                                                         &std::free);
  return name ? name.get() : symbol;
}

/// Looks addresses up in the program's own symbol table and debugging information.
class Symbolizer {
 public:
  static StackFrame Find(std::uintptr_t address, bool withFileInfo) {
    static std::mutex mutex;
    const std::lock_guard lock(mutex);
    // The false argument tells libbacktrace not to synchronize by itself, so every use of the
    // state must happen under the lock above. A null file name makes the library find the running
    // executable.
    static backtrace_state* const state = backtrace_create_state(nullptr, false, IgnoreError, nullptr);

    StackFrame frame;
    if (!state) return frame;
    backtrace_syminfo(state, address, SetFunction, IgnoreError, &frame);
    if (withFileInfo) backtrace_pcinfo(state, address, SetPosition, IgnoreError, &frame);
    return frame;
  }

 private:
  static void IgnoreError(void*, const char*, int) {}

  static void SetFunction(void* frame, std::uintptr_t, const char* symbol, std::uintptr_t, std::uintptr_t) {
    if (symbol) static_cast<StackFrame*>(frame)->function = Demangle(symbol);
  }

  /// Called for each inlined function from the inside out, so the last call is about the symbol itself.
  static int SetPosition(void* data, std::uintptr_t, const char* file, int line, const char*) {
    auto& frame = *static_cast<StackFrame*>(data);
    frame.file = file ? file : "";
    frame.line = line;
    // Zero lets libbacktrace go on to the enclosing functions. Any other value would stop it at
    // the innermost inlined one, whose position does not belong to the name from the symbol table.
    return 0;
  }
};

/// "a::B<c::D>::Run(int) const" gives "a::B<c::D>:Run(int)".
std::string MethodText(std::string_view symbol) {
  if (symbol.empty()) return "<unknown method>";
  // This must come before the scan, which would take the bracket of "(anonymous namespace)" for
  // the start of the parameter list.
  const std::string function = engine::ReplaceAll(symbol, "(anonymous namespace)::", "");

  std::size_t scopeEnd = std::string::npos;
  std::size_t nameEnd = 0;
  // Finds the last "::" outside template arguments and before the parameters. In
  // "a::B<c::D>::Run(int) const" the one at 6 is skipped at depth 1, so scopeEnd ends up as 10 and
  // the method text starts at 12.
  for (int depth = 0; nameEnd < function.size() && (depth > 0 || function[nameEnd] != '('); ++nameEnd) {
    if (function[nameEnd] == '<') ++depth;
    if (function[nameEnd] == '>') --depth;
    if (depth == 0 && function.compare(nameEnd, 2, "::") == 0) scopeEnd = nameEnd;
  }

  const bool hasScope = scopeEnd != std::string::npos;
  const std::string method = function.substr(hasScope ? scopeEnd + 2 : 0);
  // Cutting after the last bracket drops a trailing " const". A symbol without parameters gets
  // empty brackets, so "main" becomes "Unknown:main()".
  const std::size_t lastBracket = method.rfind(')');
  return fmt::format("{}:{}", hasScope ? function.substr(0, scopeEnd) : "Unknown",
                     lastBracket == std::string::npos ? method + "()" : method.substr(0, lastBracket + 1));
}

std::string FrameText(const StackFrame& frame) {
  const bool hasPosition = !frame.file.empty() && !IsLoggerMethod(frame);
  return MethodText(frame.function) + (hasPosition ? fmt::format(" (at {}:{})", frame.file, frame.line) : " ");
}

}  // namespace

StackTrace StackTrace::Capture(bool withFileInfo) {
  StackTrace trace;
  trace.withFileInfo = withFileInfo;
  // With room for the maximum, push_back never has to reallocate inside the unwinder's callback.
  trace.addresses.reserve(kMaxFrames);
  _Unwind_Backtrace(
      [](_Unwind_Context* context, void* data) {
        auto& addresses = static_cast<StackTrace*>(data)->addresses;
        // A return address lies just past the call, perhaps on the next line.
        if (const std::uintptr_t returnAddress = _Unwind_GetIP(context)) addresses.push_back(returnAddress - 1);
        return addresses.size() < kMaxFrames ? _URC_NO_REASON : _URC_END_OF_STACK;
      },
      &trace);
  return trace;
}

std::vector<StackFrame> StackTrace::Frames() const {
  std::vector<StackFrame> frames;
  for (const std::uintptr_t address : addresses) frames.push_back(Symbolizer::Find(address, withFileInfo));
  return frames;
}

std::string StackTrace::Print(const std::vector<StackFrame>& frames) {
  const auto firstLoggerFrame = std::ranges::find_if(frames, IsLoggerMethod);
  // Starts at the last frame of the first unbroken run of logger frames. For Capture,
  // StreamLogger::Log, ILogger::LogError, Run that is ILogger::LogError. The search begins on a
  // logger frame, so stepping back by one cannot leave the range. Without a logger frame,
  // everything is printed.
  const auto start = firstLoggerFrame == frames.end()
                         ? frames.begin()
                         : std::find_if_not(firstLoggerFrame, frames.end(), IsLoggerMethod) - 1;
  std::vector<std::string> lines;
  std::transform(start, frames.end(), std::back_inserter(lines), FrameText);
  return engine::Join(lines, "\n");
}

}  // namespace sdk
