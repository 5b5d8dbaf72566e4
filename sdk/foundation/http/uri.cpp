#include "sdk/foundation/http/uri.h"

#include <curl/curl.h>

#include <memory>
#include <stdexcept>

#include "engine/core/text.h"

namespace sdk {
namespace {

std::string Part(CURLU* url, CURLUPart which) {
  char* part = nullptr;
  if (curl_url_get(url, which, &part, 0) != CURLUE_OK) return {};
  const std::unique_ptr<char, decltype(&curl_free)> owner(part, curl_free);
  return part;
}

Uri Require(std::optional<Uri> uri) {
  // The text stays out of the message, since an address may carry a credential.
  if (!uri) throw std::invalid_argument("Invalid URI: it is not an absolute http or https address.");
  return std::move(*uri);
}

}  // namespace

Uri::Uri(std::string_view address) : Uri(Require(Parse(address))) {}

std::optional<Uri> Uri::Parse(std::string_view address) {
  const bool isWeb =
      engine::StartsWithIgnoreCase(address, "http://") || engine::StartsWithIgnoreCase(address, "https://");
  if (!isWeb || address.find('\0') != std::string_view::npos) return std::nullopt;
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  const std::string escaped = engine::ReplaceAll(engine::TrimEnd(address), " ", "%20");
  if (curl_url_set(url.get(), CURLUPART_URL, escaped.c_str(), 0) != CURLUE_OK) return std::nullopt;

  Uri uri;
  uri.text = Part(url.get(), CURLUPART_URL);
  uri.host = engine::ToLower(Part(url.get(), CURLUPART_HOST));
  uri.path = Part(url.get(), CURLUPART_PATH);
  return uri;
}

Uri Uri::WithQuery(std::string_view query) const {
  return Uri(text.substr(0, text.find_first_of("?#")).append("?").append(query));
}

}  // namespace sdk
