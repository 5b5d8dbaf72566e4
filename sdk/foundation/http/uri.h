#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

/// An absolute http or https address, in the form that the transport reads: the parts are those that it connects to.
class Uri {
 public:
  /// Throws `std::invalid_argument` for any other text.
  explicit Uri(std::string_view text);
  static std::optional<Uri> Parse(std::string_view text);

  const std::string& Text() const { return text; }
  bool IsHttps() const { return scheme == "https"; }
  /// In lower case, without the port.
  const std::string& Host() const { return host; }
  /// It starts with "/" and has no query.
  const std::string& Path() const { return path; }
  /// The scheme, the host and the port, which is given also where it is the scheme's own, as in
  /// "https://example.com:443". It carries no user name, password, path or query.
  const std::string& Origin() const { return origin; }
  /// The host names this device itself: "localhost", an IPv4 address in 127.0.0.0/8 (in any of the numeric forms that
  /// the transport accepts) or "[::1]".
  bool IsLoopback() const;

  /// The same address with another query, which must be encoded already.
  Uri WithQuery(std::string_view query) const;
  /// `reference` read against this address, as a redirect's "Location" is: a path keeps the scheme, host and port.
  std::optional<Uri> Resolve(std::string_view reference) const;

 private:
  Uri() = default;

  std::string text;
  std::string scheme;
  std::string host;
  std::string path;
  std::string origin;
};

}  // namespace sdk
