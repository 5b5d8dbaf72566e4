/*
 * Reads arbitrary text as a stored analytics request and checks that an accepted one can be stored
 * and read again.
 */
#include "sdk/analytics/delivery/backend_request.h"

#include "engine/data/json_mapping.h"
#include "sdk/analytics/module.h"
#include "tests/fuzz/fuzzer.h"

using sdk::analytics::Request;

void tests::Fuzz(std::string_view input) {
  sdk::analytics::RegisterAnalyticsTypes();
  std::string error;
  const std::optional<Request> request = Request::Deserialize(input, error);
  if (!request) return;
  // The result is not looked at; the call only has to finish without a crash or an exception.
  request->SerializeForSend();
  const std::string line = request->SerializeForStorage();
  Require(line.find('\n') == line.npos, "a request is stored as one line");
  // Compares with a fresh mapping of the whole request, so a field left out of storage would show.
  Require(line == engine::DumpJson(engine::ToJson(*request)), "a stored line is the text of the whole request");
  Require(Request::Deserialize(line, error).has_value(), "a request that was stored again can be read");
}
