#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sdk {

/// The way to a value within a JSON object, written as `Ads[0].Labels["app.version"]`.
class PropertyPath {
 public:
  struct Part {
    enum class Kind { kName, kIndex, kKey };

    Kind kind = Kind::kName;
    std::string name;  ///< Of a name or a key.
    int index = 0;
  };

  /// The object itself.
  PropertyPath() = default;
  /// Throws `std::invalid_argument` for an empty name, an index that is no number from 0, or an open bracket.
  explicit PropertyPath(std::string_view text);

  const std::vector<Part>& Parts() const { return parts; }
  bool IsEmpty() const { return parts.empty(); }
  const std::string& Text() const { return text; }

 private:
  std::string text;
  std::vector<Part> parts;
};

}  // namespace sdk
