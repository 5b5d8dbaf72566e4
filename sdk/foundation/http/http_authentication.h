#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine {
template <class T>
class Type;
}

namespace sdk {

class IHttpAuthentication {
 public:
  virtual ~IHttpAuthentication() = default;

  /// Nothing if there are no usable credentials. Any thread.
  virtual std::optional<std::string> GetAuthorizationHeaderValue() const = 0;
};

/// In a configuration: {"$type": "Pelko.Sdk.Foundation.BasicHttpAuthentication", "Username": "…", "Password": "…"}.
class BasicHttpAuthentication final : public IHttpAuthentication {
 public:
  static constexpr std::string_view kTypeName = "Pelko.Sdk.Foundation.BasicHttpAuthentication";

  static void Describe(engine::Type<BasicHttpAuthentication>& type);

  std::optional<std::string> GetAuthorizationHeaderValue() const override;

  std::optional<std::string> Username;
  std::optional<std::string> Password;
};

}  // namespace sdk
