#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "sdk/foundation/http/uri.h"

namespace sdk {

/// Names and values, in order. A name may repeat.
using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

/// The values of the headers of that name, in any case, joined by ";".
std::optional<std::string> FindHeader(const HttpHeaders& headers, std::string_view name);
/// False for a name that is not a token, and for a value with a line break or another control character.
bool IsValidHeader(std::string_view name, std::string_view value);

/// "OK", "NotFound", "ServiceUnavailable"; the number for a status without a name.
std::string HttpStatusName(int statusCode);

/// A request's body, with the headers that describe it.
struct HttpContent {
  std::string Bytes;
  HttpHeaders Headers;
};

struct HttpRequestMessage {
  std::string Method;
  Uri RequestUri;
  HttpHeaders Headers;
  std::optional<std::string> Content{};
  /// The most of the response's body that the caller reads. The rest is not downloaded, and the response says
  /// `ContentTruncated`. Without it, only the handler's own limit applies.
  std::optional<std::size_t> MaxContentBytes{};
};

struct HttpResponseMessage {
  bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode < 300; }
  std::optional<std::string> Header(std::string_view name) const { return FindHeader(Headers, name); }

  int StatusCode = 0;
  HttpHeaders Headers;
  /// The body's bytes, decompressed.
  std::string Content;
  /// The body went on past the limit of the request, or past the handler's limit in a response that is not 2xx, and
  /// `Content` has only its start.
  bool ContentTruncated = false;
};

/// A 2xx response whose JSON body has been read into a `T`. A body that is empty or null leaves `T`'s default.
template <class T = void>
struct HttpResponse {
  int StatusCode = 0;
  T Response{};
  std::string ContentString;
};

/// A 2xx response whose body is of no interest.
template <>
struct HttpResponse<void> {
  int StatusCode = 0;
};

}  // namespace sdk
