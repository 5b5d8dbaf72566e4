#include "sdk/foundation/http/http_request.h"

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "engine/data/json_mapping.h"
#include "sdk/foundation/http/http_request_builder.h"
#include "sdk/foundation/http/http_request_runner.h"
#include "sdk/foundation/logging/log_text.h"

namespace sdk::detail {
namespace {

/// Servers write null for what they do not have: a value that cannot be null then keeps its default.
class PayloadReader final : public engine::JsonReader {
 public:
  bool ReadValue(const engine::Json& json, const engine::ValueType& type, void* value) override {
    if (!json.is_null()) return JsonReader::ReadValue(json, type, value);
    JsonReader().ReadValue(json, type, value);
    return true;
  }
};

}  // namespace

std::shared_ptr<const HttpRequestRunner> MakeRunner(HttpRequestSettings settings) {
  return std::make_shared<HttpRequestRunner>(std::move(settings));
}

engine::Task<> Execute(std::shared_ptr<const HttpRequestRunner> runner, engine::CancellationToken token,
                       ResponseReader read) {
  const engine::Task<> execution = runner->Execute(std::move(token), std::move(read));
  co_await execution;
}

engine::Json ReadJsonBody(HttpResponseMessage& response, int attemptsMade, const HttpRequestSettings& settings) {
  if (response.Content.empty()) return nullptr;
  const std::string contentType = response.Header("Content-Type").value_or("");
  if (!engine::ContainsIgnoreCase(engine::Split(contentType + ';', ';').front(), "json")) {
    throw HttpRequestExecutionException(
        "Could not find a suitable deserializer for content type '" + EscapeForLog(contentType) + "'",
        HttpRequestFailureCause::UnsupportedResponsePayload, attemptsMade,
        std::make_shared<HttpResponseMessage>(std::move(response)));
  }

  std::string error;
  std::optional<engine::Json> json = settings.TextBound
                                         ? ParseBoundedJson(response.Content, *settings.TextBound, &error)
                                         : engine::ParseJson(response.Content, &error);
  // The reader's messages quote the body.
  if (!json) throw HttpPayloadException(EscapeForLog(error));
  return std::move(*json);
}

void ReadJsonBody(HttpResponseMessage& response, int attemptsMade, const HttpRequestSettings& settings,
                  const engine::ValueType& type, void* value) {
  if (response.Content.empty()) return;
  const engine::Json json = ReadJsonBody(response, attemptsMade, settings);
  PayloadReader reader;
  if (!reader.ReadValue(json, type, value) || !reader.Problems().empty()) {
    throw HttpPayloadException(EscapeForLog(engine::Join(reader.Problems(), "; ")));
  }
}

std::string SerializeBody(const engine::ValueType& type, const void* value, engine::JsonWriter::Rules rules) {
  engine::Json json;
  engine::JsonWriter(rules).WriteValue(type, value, json);
  return engine::DumpJson(json);
}

}  // namespace sdk::detail
