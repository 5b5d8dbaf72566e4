#pragma once

#include <concepts>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/data/json_mapping.h"
#include "sdk/foundation/http/compression.h"
#include "sdk/foundation/http/content_source.h"
#include "sdk/foundation/http/http_authentication.h"
#include "sdk/foundation/http/http_request.h"

namespace sdk {

namespace detail {
std::string SerializeBody(const engine::ValueType& type, const void* value, engine::JsonWriter::Rules rules);
}

/// Collects the settings of one request. After `Build`, every call throws `std::logic_error`.
template <class Result>
class RequestBuilder {
 public:
  explicit RequestBuilder(HttpRequestSettings settings) : settings(std::move(settings)) {}

  /// A line break in either makes the request fail.
  RequestBuilder& AddHeader(std::string name, std::string value) {
    Edit().Headers.emplace_back(std::move(name), std::move(value));
    return *this;
  }

  /// See `HttpClientFactory`.
  RequestBuilder& UseHttpClient(std::string name) { return Set(Edit().HttpClientName, std::move(name)); }
  RequestBuilder& SetSingleRequestTimeout(engine::TimeSpan timeout) {
    return Set(Edit().SingleRequestTimeout, timeout);
  }
  RequestBuilder& SetRetries(int amountOfRetries) { return Set(Edit().Retries, amountOfRetries); }
  RequestBuilder& SetTextBound(JsonTextBound bound) { return Set(Edit().TextBound, std::optional(std::move(bound))); }
  RequestBuilder& SetMetricsOptions(HttpRequestMetricsOptions options) {
    return Set(Edit().MetricsOptions, std::move(options));
  }

  RequestBuilder& SetCompression(std::shared_ptr<const ICompression> compression) {
    return Set(Edit().Compression, std::move(compression));
  }
  template <std::derived_from<ICompression> Compression>
  RequestBuilder& SetCompression() {
    return SetCompression(std::make_shared<Compression>());
  }

  /// Adds nothing for null, or for credentials that are not usable.
  RequestBuilder& AddAuthorization(const IHttpAuthentication* authentication) {
    HttpHeaders& headers = Edit().Headers;
    const auto value = authentication ? authentication->GetAuthorizationHeaderValue() : std::nullopt;
    if (value) headers.emplace_back("Authorization", *value);
    return *this;
  }

  /// A text is sent as it stands.
  RequestBuilder& SetJsonRequestBody(std::string jsonPayload) {
    return Set(Edit().ContentSource, ContentSource::Json([text = std::move(jsonPayload)] { return text; }));
  }

  /// An `engine::Json` or a described value, which is serialized later, on the pool.
  template <class Payload>
  requires(std::same_as<Payload, engine::Json> || !std::convertible_to<Payload, std::string>)
      RequestBuilder& SetJsonRequestBody(Payload payload, engine::JsonWriter::Rules rules = {}) {
    const auto kept = std::make_shared<const Payload>(std::move(payload));
    return Set(Edit().ContentSource, ContentSource::Json([kept, rules] {
                 return detail::SerializeBody(engine::ValueTypeOf<Payload>(), kept.get(), rules);
               }));
  }

  HttpRequest<Result> Build() {
    HttpRequestSettings built = std::move(Edit());
    _isBuilt = true;
    if constexpr (requires(Result result) { result.Response; }) {
      built.Headers.emplace_back("Accept", "application/json");
      built.Headers.emplace_back("Accept", "text/json");
    } else if constexpr (std::same_as<Result, HttpResponse<>>) {
      built.MaxContentBytes = kUnreadContentBytes;
    }
    return HttpRequest<Result>(std::move(built));
  }

 private:
  HttpRequestSettings& Edit() {
    if (_isBuilt) throw std::logic_error("The builder has already been built!");
    return settings;
  }

  template <class Setting, class Value>
  RequestBuilder& Set(Setting& setting, Value value) {
    setting = std::move(value);
    return *this;
  }

  HttpRequestSettings settings;
  bool _isBuilt = false;
};

/// Where every request starts. An address that is not absolute http or https throws `std::invalid_argument`.
///
///     const auto request = HttpRequestBuilder::Post<Reply>(url).SetJsonRequestBody(question).SetRetries(2).Build();
///     const HttpResponse<Reply> reply = co_await request.ExecuteAsync(token);
class HttpRequestBuilder {
 public:
  static RequestBuilder<HttpResponseMessage> GetRaw(std::string_view url) {
    return RequestBuilder<HttpResponseMessage>({.Method = "GET", .Uri = Uri(url)});
  }

  /// `T` is a described type or an `engine::Json` to read the body into, `std::string` for the body as it stands,
  /// or nothing.
  template <class T = void>
  static RequestBuilder<HttpResponse<T>> Post(std::string_view url) {
    return RequestBuilder<HttpResponse<T>>({.Method = "POST", .Uri = Uri(url)});
  }
};

}  // namespace sdk
