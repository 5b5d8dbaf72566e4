#include "sdk/foundation/http/http_message.h"

#include <algorithm>

#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace sdk {
namespace {

struct StatusName {
  int code;
  std::string_view name;
};

constexpr StatusName kStatusNames[] = {{200, "OK"},
                                       {201, "Created"},
                                       {202, "Accepted"},
                                       {204, "NoContent"},
                                       {206, "PartialContent"},
                                       {301, "MovedPermanently"},
                                       {302, "Found"},
                                       {303, "SeeOther"},
                                       {304, "NotModified"},
                                       {307, "TemporaryRedirect"},
                                       {308, "PermanentRedirect"},
                                       {400, "BadRequest"},
                                       {401, "Unauthorized"},
                                       {402, "PaymentRequired"},
                                       {403, "Forbidden"},
                                       {404, "NotFound"},
                                       {405, "MethodNotAllowed"},
                                       {406, "NotAcceptable"},
                                       {407, "ProxyAuthenticationRequired"},
                                       {408, "RequestTimeout"},
                                       {409, "Conflict"},
                                       {410, "Gone"},
                                       {411, "LengthRequired"},
                                       {412, "PreconditionFailed"},
                                       {413, "RequestEntityTooLarge"},
                                       {414, "RequestUriTooLong"},
                                       {415, "UnsupportedMediaType"},
                                       {422, "UnprocessableEntity"},
                                       {429, "TooManyRequests"},
                                       {500, "InternalServerError"},
                                       {501, "NotImplemented"},
                                       {502, "BadGateway"},
                                       {503, "ServiceUnavailable"},
                                       {504, "GatewayTimeout"}};

bool IsTokenCharacter(char letter) {
  return letter > ' ' && letter < 0x7F && !engine::Contains("\"(),/:;<=>?@[\\]{}", {&letter, 1});
}

bool IsValueCharacter(unsigned char byte) { return byte == '\t' || (byte >= ' ' && byte != 0x7F); }

}  // namespace

std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name) {
  std::vector<std::string_view> values;
  for (const auto& [key, value] : headers) {
    if (engine::EqualsIgnoreCase(key, name)) values.push_back(value);
  }
  return values.empty() ? std::nullopt : std::optional(engine::Join(values, ";"));
}

bool IsValidHeader(std::string_view name, std::string_view value) {
  return !name.empty() && std::ranges::all_of(name, IsTokenCharacter) && std::ranges::all_of(value, IsValueCharacter);
}

std::string HttpStatusName(int statusCode) {
  const auto* found = std::ranges::find(kStatusNames, statusCode, &StatusName::code);
  return found == std::end(kStatusNames) ? engine::NumberText(statusCode) : std::string(found->name);
}

}  // namespace sdk
