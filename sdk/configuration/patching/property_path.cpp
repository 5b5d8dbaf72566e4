#include "sdk/configuration/patching/property_path.h"

#include <fmt/format.h>

#include <optional>
#include <stdexcept>

#include "engine/core/number_text.h"
#include "engine/data/json.h"

namespace sdk {
namespace {

using Part = PropertyPath::Part;

/// Takes the parts of a path from the front of its text.
class PathParser {
 public:
  explicit PathParser(std::string_view text) : text(text), rest(text) {}

  std::vector<Part> Parse() {
    std::vector<Part> parts;
    while (!rest.empty()) {
      // Each part becomes a level of nesting, and JSON is copied and compared recursively.
      if (parts.size() == engine::kMaxJsonDepth) Fail("it has too many parts");
      if (Skip("[\"")) {
        parts.push_back({Part::Kind::kKey, std::string(TakeUntil("\"]"))});
      } else if (Skip("[")) {
        parts.push_back({Part::Kind::kIndex, "", TakeIndex()});
      } else if (parts.empty() || Skip(".")) {
        parts.push_back({Part::Kind::kName, std::string(TakeName())});
      } else {
        Fail("a dot or a bracket must follow a bracket");
      }
    }
    return parts;
  }

 private:
  bool Skip(std::string_view start) {
    if (!rest.starts_with(start)) return false;
    rest.remove_prefix(start.size());
    return true;
  }

  std::string_view Take(std::size_t length) {
    const std::string_view taken = rest.substr(0, length);
    rest.remove_prefix(taken.size());
    return taken;
  }

  std::string_view TakeUntil(std::string_view closer) {
    const std::size_t end = rest.find(closer);
    if (end == std::string_view::npos) Fail(fmt::format("a closing {} is missing", closer));
    return Take(end + closer.size()).substr(0, end);
  }

  std::string_view TakeName() {
    const std::string_view name = Take(rest.find_first_of(".["));
    if (name.empty()) Fail("a name is empty");
    return name;
  }

  int TakeIndex() {
    const std::optional<int> index = engine::ParseNumber<int>(TakeUntil("]"));
    if (!index || *index < 0) Fail("an index is not a number from 0");
    return *index;
  }

  [[noreturn]] void Fail(std::string_view reason) const {
    throw std::invalid_argument(fmt::format("Invalid property path '{}': {}.", text, reason));
  }

  std::string_view text;
  std::string_view rest;
};

}  // namespace

PropertyPath::PropertyPath(std::string_view text) : text(text), parts(PathParser(text).Parse()) {}

}  // namespace sdk
