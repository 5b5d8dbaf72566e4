#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace sdk {

/// An absolute http or https address.
class Uri {
 public:
  /// Throws `std::invalid_argument` for any other text.
  explicit Uri(std::string_view text);
  static std::optional<Uri> Parse(std::string_view text);

  const std::string& Text() const { return text; }
  bool IsHttps() const { return text.starts_with("https:"); }
  /// In lower case, without the port.
  const std::string& Host() const { return host; }
  /// It starts with "/" and has no query.
  const std::string& Path() const { return path; }

  /// The same address with another query, which must be encoded already.
  Uri WithQuery(std::string_view query) const;

 private:
  Uri() = default;

  std::string text;
  std::string host;
  std::string path;
};

}  // namespace sdk
