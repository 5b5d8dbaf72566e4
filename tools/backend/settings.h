#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ordered_map.h"
#include "engine/data/type.h"

// The file that a person edits; docs/backend.md describes it.
namespace backend {

/// Variables by group id.
using GroupValues = engine::OrderedMap<std::string, engine::Json>;

struct Segment {
  static void Describe(engine::Type<Segment>& type);

  std::string name;
  bool test = false;
  /// A user belongs when all three conditions hold.
  std::optional<std::vector<std::string>> users{};
  engine::OrderedMap<std::string, engine::Json> attributes{};
  int percent = 100;

  GroupValues groups;
  /// By variant id. Each member gets one of them, always the same.
  engine::OrderedMap<std::string, GroupValues> variants{};
};

enum class Fault { kNone, kSilent, kSlow, kServerError, kGarbage, kWrongDigest, kFlaky };

inline engine::EnumInfo DescribeEnum(Fault) {
  return {"Fault", {"none", "silent", "slow", "500", "garbage", "wrong-digest", "flaky"}};
}

struct Settings {
  static void Describe(engine::Type<Settings>& type);
  /// Throws `std::runtime_error` with what is wrong.
  static Settings Parse(std::string_view text);

  /// A group's type is its id unless `groupTypes` says otherwise.
  std::string TypeOf(const std::string& groupId) const;

  GroupValues groups;
  engine::OrderedMap<std::string, std::string> groupTypes;
  std::vector<Segment> segments;
  std::vector<std::string> refreshEvents;
  Fault fault = Fault::kNone;
};

}  // namespace backend
