/*
 * Converts arbitrary text to segment overrides and resolves a configuration from them; only the
 * conversion may refuse, with an InvalidDataException.
 */
#include "sdk/liveops/exceptions.h"
#include "sdk/liveops/segments/config_resolver.h"
#include "sdk/liveops/segments/overrides.h"
#include "tests/fuzz/fuzzer.h"

using namespace sdk::liveops;

void tests::Fuzz(std::string_view input) {
  SegmentConfigs segments;
  try {
    segments = ConvertOverrides(input);
  } catch (const InvalidDataException&) {
    return;
  }
  ConfigResolver::ComputeConfig({{0, 1, 2}, {0, 1}, {"A", "B"}}, segments, {});
}
