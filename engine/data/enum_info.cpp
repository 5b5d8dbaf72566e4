/*
 * Settles each member's value once, at construction, so that lookups either way are plain searches
 * of the list.
 */
#include "engine/data/enum_info.h"

#include <algorithm>

namespace engine {

EnumInfo::EnumInfo(std::string_view name, std::initializer_list<Member> list) : name(name), members(list) {
  // Front to back, as each value builds on the one before: A, B = 5, C gives 0, 5, 6.
  for (std::size_t i = 1; i < members.size(); ++i) {
    if (!members[i].isNumbered) members[i].value = members[i - 1].value + 1;
  }
}

std::string_view EnumInfo::NameOf(std::int64_t value) const {
  // Where two members share a value, the first listed gives the name.
  const auto member = std::ranges::find(members, value, &Member::value);
  return member == members.end() ? std::string_view() : member->name;
}

std::optional<std::int64_t> EnumInfo::ValueOf(std::string_view memberName) const {
  const auto member = std::ranges::find(members, memberName, &Member::name);
  return member == members.end() ? std::nullopt : std::optional(member->value);
}

}  // namespace engine
