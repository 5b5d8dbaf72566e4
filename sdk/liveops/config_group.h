#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

#include "engine/data/json.h"

namespace sdk::liveops {

/// One named set of remote values. Immutable and cheap to copy, so any thread may hold one.
class ConfigGroup {
 public:
  /// The id of the group that holds the game's remote variables.
  static constexpr char kGeneralId[] = "general";

  /// `config` is an object, or null for none; anything else is a `std::invalid_argument`.
  ConfigGroup(std::string id, std::optional<std::string> hash, std::optional<std::string> type, engine::Json config);

  const std::string& Id() const { return id; }
  /// The server's hash; absent for a group that was computed on the device.
  const std::optional<std::string>& Hash() const { return hash; }
  const std::optional<std::string>& Type() const { return type; }
  const engine::Json& Config() const { return *config; }
  /// `Config` as an object, in document order; an empty one when it is null.
  const engine::Json& Variables() const;

  /// The same id, and then the same hash when both have one, or else the same values.
  bool operator==(const ConfigGroup& other) const;

 private:
  std::string id;
  std::optional<std::string> hash;
  std::optional<std::string> type;
  std::shared_ptr<const engine::Json> config;
};

/// The longest text that a remote variable may hold, JSON text of an object or a list included. Every reader's own
/// bound lies far below it. A longer text is refused whole where it arrives, before it is copied or cached, so that a
/// value of many megabytes costs no more than the answer that brought it.
inline constexpr std::size_t kLongestVariableText = 256 * 1024;

/// Removes from the object `variables` every text longer than `kLongestVariableText`, with one warning for each key and
/// length in the app's run.
void DropOverlongTexts(engine::Json& variables);
/// Says so once for each key and length in the app's run.
void WarnOfOverlongText(std::string_view key, std::size_t length);

}  // namespace sdk::liveops
