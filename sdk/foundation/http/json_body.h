#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/json.h"

namespace sdk {

/// The longest string that the members of one object of a JSON body may hold, and who hears of a longer one.
struct JsonTextBound {
  std::size_t LongestText = 0;
  /// The keys that lead from the body to the object whose members are bounded; an empty key stands for every element
  /// of a list. Strings elsewhere are read as they are.
  std::vector<std::string> Within{};
  /// The key of a member that is left out, and the length in bytes, escapes read, of its longest string.
  std::function<void(std::string_view key, std::size_t length)> OnRefused{};
};

/// `engine::ParseJson` of `body`, leaving out each member of the bounded objects whose value is, or holds, a string
/// longer than the bound: its key in it, or its list's elements, as well. Such a string is cut out of `body` itself
/// before the parse, and the storage of the whole body given back, so that it is never copied, nor read into a second
/// buffer. A long string that the parser would refuse fails the whole body, as any other fault does.
std::optional<engine::Json> ParseBoundedJson(std::string& body, const JsonTextBound& bound, std::string* error);

}  // namespace sdk
