/*
 * Reads one text both as a server's answer and as a cached one, and checks that what was accepted
 * can be cached and read again.
 */
#include "sdk/liveops/cache/config_response_data.h"
#include "sdk/liveops/protocol/documents.h"
#include "sdk/liveops/segments/user_segmentation.h"
#include "tests/fuzz/fuzzer.h"

using namespace sdk::liveops;

namespace {

std::optional<ConfigResponseData> ReadAsSent(std::string_view text) {
  return ConfigResponseData::FromLiveOpsConfiguration(ReadDocument<LiveOpsConfigResponse>(ParseDocument(text)));
}

std::optional<ConfigResponseData> ReadAsCached(std::string_view text) { return ConfigResponseData::Parse(text); }

}  // namespace

void tests::Fuzz(std::string_view input) {
  // Outside the try, so this parser must not throw on any input.
  LiveOpsErrorResponse::Parse(input);
  for (const auto read : {ReadAsSent, ReadAsCached}) {
    std::optional<ConfigResponseData> response;
    try {
      response = read(input);
      if (response) UserSegmentation::Decode(response->Segmentation);
    } catch (const std::exception&) {
      continue;
    }
    // Reached only if the segmentation decoded too, since a throw there skips to the next reader.
    if (response) Require(ConfigResponseData::Parse(response->ToText()).has_value(), "a cached response can be read");
  }
}
