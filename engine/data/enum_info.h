#pragma once

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

namespace engine {

/// The names of an enumeration's members. An enumeration gets them from a function beside it:
///
///     inline engine::EnumInfo DescribeEnum(Rarity) { return {"Rarity", {"Common", "Rare", "Epic"}}; }
///     inline engine::EnumInfo DescribeEnum(Level) { return {"Level", {"Trace", {"Info", Level::Info}}}; }
///
/// As in C++, a member without a value follows the one before it.
class EnumInfo {
 public:
  struct Member {
    Member(const char* name) : name(name) {}
    template <class Enum>
    Member(const char* name, Enum value) : name(name), value(static_cast<std::int64_t>(value)), isNumbered(true) {}

    std::string_view name;
    std::int64_t value = 0;
    bool isNumbered = false;
  };

  EnumInfo(std::string_view name, std::initializer_list<Member> members);

  std::string_view Name() const { return name; }
  const std::vector<Member>& Members() const { return members; }
  /// Empty for a number that is no member.
  std::string_view NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::string_view memberName) const;

 private:
  std::string_view name;
  std::vector<Member> members;
};

template <class Enum>
const EnumInfo& EnumInfoOf() {
  static const EnumInfo& info = *new EnumInfo(DescribeEnum(Enum{}));
  return info;
}

/// Empty for a number that is no member.
template <class Enum>
std::string_view EnumName(Enum value) {
  return EnumInfoOf<Enum>().NameOf(static_cast<std::int64_t>(value));
}

template <class Enum>
std::optional<Enum> ParseEnum(std::string_view name) {
  const std::optional<std::int64_t> value = EnumInfoOf<Enum>().ValueOf(name);
  return value ? std::optional(static_cast<Enum>(*value)) : std::nullopt;
}

}  // namespace engine
