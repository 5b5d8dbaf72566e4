/*
 * Parses arbitrary text as balancing data, which must give ten worlds or an error message.
 */
#include "game/run/balancing/balancing_text.h"
#include "tests/fuzz/fuzzer.h"

void tests::Fuzz(std::string_view input) {
  std::string error;
  const auto worlds = game::ParseBalancing(input, error);
  Require(worlds ? worlds->size() == 10 : !error.empty(), "a text gives ten worlds or names its fault");
}
