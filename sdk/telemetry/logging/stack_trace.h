#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace sdk {

struct StackFrame {
  /// As the compiler spells it, with parameter types; empty when unknown.
  std::string function;
  /// Empty when unknown or not asked for.
  std::string file;
  int line = 0;
};

/// A captured call stack. Capturing only copies addresses; names are looked up when it is printed. Any thread.
class StackTrace {
 public:
  /// The stack of the calling thread.
  static StackTrace Capture(bool withFileInfo);

  /// Innermost first. Files and lines are known only where the program has debugging information.
  std::vector<StackFrame> Frames() const;
  std::string ToText() const { return Print(Frames()); }

  /// One line for each frame, "Class:Method(int, bool) (at file:line)". The pipeline's own frames are left out, so
  /// that the text starts with the logger function which the caller used.
  static std::string Print(const std::vector<StackFrame>& frames);

 private:
  std::vector<std::uintptr_t> addresses;
  bool withFileInfo = false;
};

}  // namespace sdk
