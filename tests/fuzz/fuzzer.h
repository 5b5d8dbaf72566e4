#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "engine/core/global.h"

// The entry point of a fuzzer, whose one source file includes this and defines `Fuzz`.
namespace tests {

/// A crash, a hang or an exception that gets out is a finding.
void Fuzz(std::string_view input);

inline void Require(bool holds, const char* claim) {
  if (holds) return;
  std::fprintf(stderr, "It is not true that %s.\n", claim);
  std::abort();
}

}  // namespace tests

// Each input has a state of its own, as an app that starts on it would, so that a finding is that input's alone.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const engine::GlobalScope scope;
  tests::Fuzz({reinterpret_cast<const char*>(bytes), size});
  return 0;
}
