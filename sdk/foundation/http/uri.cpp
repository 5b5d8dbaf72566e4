/*
 * Splits an http or https address into its parts with libcurl's URL parser, and answers questions
 * about them. Parse fills in all the parts; the constructor wraps it and throws where it returns
 * nothing. WithQuery and Resolve build a new text and send it through Parse again, so the parts of
 * an address agree with its text.
 */
#include "sdk/foundation/http/uri.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/number_text.h"
#include "engine/core/text.h"

namespace sdk {
namespace {

using UrlHandle = std::unique_ptr<CURLU, decltype(&curl_url_cleanup)>;

// A part that is absent or unreadable becomes an empty string, which Parse relies on to refuse an
// empty host.
std::string Part(CURLU* url, CURLUPart which, unsigned flags = 0) {
  char* part = nullptr;
  if (curl_url_get(url, which, &part, flags) != CURLUE_OK) return {};
  const std::unique_ptr<char, decltype(&curl_free)> owner(part, curl_free);
  return part;
}

Uri Require(std::optional<Uri> uri) {
  // The text stays out of the message, since an address may carry a credential.
  if (!uri) throw std::invalid_argument("Invalid URI: it is not an absolute http or https address.");
  return std::move(*uri);
}

bool IsWeb(std::string_view address) {
  return engine::StartsWithIgnoreCase(address, "http://") || engine::StartsWithIgnoreCase(address, "https://");
}

/// Sets `address`, relative to what `url` holds already, as the transport would take it.
bool SetAddress(CURLU* url, std::string_view address) {
  // libcurl takes a C string, so it would silently stop at the first NUL and parse a shorter
  // address.
  if (address.find('\0') != std::string_view::npos) return false;
  const std::string escaped = engine::ReplaceAll(engine::Trim(address), " ", "%20");
  return curl_url_set(url, CURLUPART_URL, escaped.c_str(), 0) == CURLUE_OK;
}

}  // namespace

Uri::Uri(std::string_view address) : Uri(Require(Parse(address))) {}

std::optional<Uri> Uri::Parse(std::string_view address) {
  if (!IsWeb(address)) return std::nullopt;
  const UrlHandle url(curl_url(), curl_url_cleanup);
  if (!SetAddress(url.get(), address)) return std::nullopt;

  Uri uri;
  uri.text = Part(url.get(), CURLUPART_URL);
  uri.scheme = engine::ToLower(Part(url.get(), CURLUPART_SCHEME));
  uri.host = engine::ToLower(Part(url.get(), CURLUPART_HOST));
  uri.path = Part(url.get(), CURLUPART_PATH);
  uri.origin = uri.scheme + "://" + uri.host + ':' + Part(url.get(), CURLUPART_PORT, CURLU_DEFAULT_PORT);
  if (uri.host.empty() || (uri.scheme != "http" && uri.scheme != "https")) return std::nullopt;
  return uri;
}

bool Uri::IsLoopback() const {
  if (host == "localhost" || host == "[::1]") return true;
  // The transport writes every numeric IPv4 form as four decimal bytes.
  const std::vector<std::string> bytes = engine::Split(host, '.');
  const auto isByte = [](const std::string& part) { return engine::ParseNumber<std::uint8_t>(part).has_value(); };
  // A name such as "127.0.0.example" also has four parts, so each must be a number from 0 to 255.
  return bytes.size() == 4 && bytes[0] == "127" && std::ranges::all_of(bytes, isByte);
}

Uri Uri::WithQuery(std::string_view query) const {
  return Uri(text.substr(0, text.find_first_of("?#")).append("?").append(query));
}

std::optional<Uri> Uri::Resolve(std::string_view reference) const {
  const UrlHandle url(curl_url(), curl_url_cleanup);
  // The order matters: libcurl reads the second address relative to the first.
  if (!SetAddress(url.get(), text) || !SetAddress(url.get(), reference)) return std::nullopt;
  return Parse(Part(url.get(), CURLUPART_URL));
}

}  // namespace sdk
