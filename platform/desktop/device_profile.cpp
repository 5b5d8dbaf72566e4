/*
 * Turns JSON text into a `DeviceProfile`, laid over a base whose values stay where the text says
 * nothing. `Load` reads a file and passes its text to `Parse`, which hands each member to
 * `ReadMember`, and that picks a checking reader by name. The first bad or unknown member throws
 * `std::invalid_argument`, which `Parse` turns into the `error` text. So a profile is taken whole
 * or not at all.
 */
#include "platform/desktop/device_profile.h"

#include <fmt/format.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <vector>

#include "engine/core/number_text.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "engine/data/json.h"

namespace platform::desktop {
namespace {

using engine::Json;

// Must stay sorted, since `RegionRequiresConsent` does a binary search, and in upper case, as
// `ReadRegion` makes its result. Both "GB" and "UK" are listed, so either one counts.
constexpr std::string_view kConsentRegions[] = {"AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                                "FR", "GB", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                                                "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK", "UK"};

/// A member of the profile. Its readers throw `std::invalid_argument` with the line for the user.
struct Member {
  std::string name;
  // Refers into the parsed document, which must outlive the member.
  const Json& value;

  // Dumping the name as JSON puts it in quotes, as in: "online" must be true or false.
  void Require(bool condition, std::string_view problem) const {
    if (!condition) throw std::invalid_argument(fmt::format("{} {}", engine::DumpJson(name), problem));
  }

  bool Flag() const {
    // Checked before `get`, whose own exception is no `std::invalid_argument` and would get past
    // the handler in `Parse`.
    Require(value.is_boolean(), "must be true or false");
    return value.get<bool>();
  }

  std::string Text() const {
    Require(value.is_string(), "must be a text");
    return value.get<std::string>();
  }

  /// `names` are in the order of the enumeration.
  template <class Enum>
  Enum Choice(const std::vector<std::string>& names) const {
    // A value that is no text is looked up as an empty one, which matches none of the names, so
    // the user gets the list of choices.
    const auto found = std::ranges::find(names, value.is_string() ? Text() : "");
    Require(found != names.end(), "must be one of " + engine::Join(names, ", "));
    // The position becomes the value: of "allow" and "deny", the second gives 1. A new enumerator
    // therefore needs its name at the same place in the list.
    return static_cast<Enum>(found - names.begin());
  }
};

bool IsLoopback(std::string_view authority) {
  const std::size_t colon = authority.rfind(':');
  // Cuts off a port only if a number up to 65535 follows the last colon. "localhost:8080" becomes
  // "localhost", while "[::1]" stays whole because "1]" is no number.
  if (colon != std::string_view::npos && engine::ParseNumber<std::uint16_t>(authority.substr(colon + 1))) {
    authority = authority.substr(0, colon);
  }
  const std::vector<std::string> parts = engine::Split(authority, '.');
  const auto isByte = [](const std::string& part) { return engine::ParseNumber<std::uint8_t>(part).has_value(); };
  return authority == "localhost" || authority == "[::1]" ||
         (parts.size() == 4 && parts[0] == "127" && std::ranges::all_of(parts, isByte));
}

std::string ReadAddress(const Member& member) {
  const std::string address(engine::TrimEnd(member.Text(), "/"));
  // A good address splits into the scheme with its colon, an empty part from the double slash, the
  // host with its port, and perhaps a path. With the slashes at its end trimmed, a scheme alone
  // leaves too few parts.
  const std::vector<std::string> parts = engine::Split(address, '/');
  const bool wellFormed = parts.size() >= 3 && parts[1].empty() && !parts[2].empty() &&
                          address.find_first_of(" \t\r\n?#@\\") == std::string::npos;
  // `wellFormed` is tested first, as it guarantees that the parts used after it exist.
  member.Require(wellFormed && (parts[0] == "https:" || (parts[0] == "http:" && IsLoopback(parts[2]))),
                 "must be an https address, or an http address on loopback");
  return address;
}

// Works on its own copy of the given endpoints, so those that the object leaves out keep their
// values.
Endpoints ReadEndpoints(const Member& group, Endpoints endpoints) {
  group.Require(group.value.is_object(), "must be an object");
  for (const auto& [name, value] : group.value.items()) {
    const Member member{"endpoints." + name, value};
    // The key is free text, so it skips the check for an address.
    if (name == "logsKey") {
      endpoints.logsKey = member.Text();
      continue;
    }
    std::string* address = name == "liveOps"     ? &endpoints.liveOps
                           : name == "analytics" ? &endpoints.analytics
                           : name == "logs"      ? &endpoints.logs
                                                 : nullptr;
    // Throws for an unknown name, so the pointer is not null when it is written through.
    member.Require(address, "is not a known endpoint");
    *address = ReadAddress(member);
  }
  return endpoints;
}

double ReadSeconds(const Member& member) {
  // The type is tested before the comparison. Zero and fractions pass, negative numbers do not.
  member.Require(member.value.is_number() && member.value >= 0, "must be a number of seconds");
  return member.value.get<double>();
}

DeviceProfile::DiskFault ReadDiskFault(const Member& group) {
  group.Require(group.value.is_object() && group.value.contains("fault"), "must be an object with a \"fault\"");
  DeviceProfile::DiskFault fault;
  for (const auto& [name, value] : group.value.items()) {
    const Member member{"disk." + name, value};
    if (name == "fault") {
      // The first two must line up with `DiskSpell::Kind`, since they are cast to it. The third
      // leaves `kind` empty, so that only the numbered operation fails and no spell begins.
      enum class Kind { kFull, kReadOnly, kOperation };
      const Kind kind = member.Choice<Kind>({"full", "read-only", "operation"});
      fault.kind = kind == Kind::kOperation ? std::nullopt : std::optional(engine::DiskSpell::Kind(kind));
    } else if (name == "operation") {
      // The parser marks only whole numbers without a minus sign as unsigned, so -1 and 2.0 are
      // refused, and the second test refuses 0.
      member.Require(member.value.is_number_unsigned() && member.value.get<std::uint64_t>() > 0,
                     "must be the number of a file operation, from 1");
      fault.operation = member.value.get<std::uint64_t>();
    } else if (name == "then") {
      fault.then = member.Choice<engine::DiskSpell::AfterFault>({"go-on", "die"});
    } else if (name == "after") {
      fault.after = ReadSeconds(member);
    } else if (name == "for") {
      fault.seconds = ReadSeconds(member);
    } else {
      // "room" is the last name left, so anything else is unknown.
      member.Require(name == "room", "is not a known member");
      member.Require(member.value.is_number_unsigned(), "must be a number of bytes");
      fault.room = member.value.get<std::size_t>();
    }
  }
  // Checked after the loop, when all members have been seen, whatever their order. The fault
  // "full" is enough by itself, while "operation" needs the number as well.
  group.Require(fault.kind || fault.operation > 0, "must name the \"operation\" that fails");
  return fault;
}

// "de" becomes "DE", while "DEU" and "D1" are refused. Any two letters from A to Z pass, whether
// or not a country has them.
std::string ReadRegion(const Member& member) {
  const std::string region = engine::ToUpper(member.Text());
  member.Require(region.size() == 2 && std::ranges::all_of(region, [](char c) { return c >= 'A' && c <= 'Z'; }),
                 "must be a country code of two letters");
  return region;
}

// Names must match exactly, case included. A new setting needs a branch here, or profiles that use
// it are refused.
void ReadMember(const Member& member, DeviceProfile& profile) {
  if (member.name == "region") {
    profile.region = ReadRegion(member);
  } else if (member.name == "model") {
    profile.model = member.Text();
  } else if (member.name == "online") {
    profile.online = member.Flag();
  } else if (member.name == "trackingEnabled") {
    profile.trackingEnabled = member.Flag();
  } else if (member.name == "developmentBuild") {
    profile.developmentBuild = member.Flag();
  } else if (member.name == "consent") {
    profile.consent = member.Choice<ConsentBehaviour>({"ask", "accept", "refuse", "error"});
  } else if (member.name == "consentDelay") {
    profile.consentDelay = ReadSeconds(member);
  } else if (member.name == "ads") {
    profile.ads = member.Choice<AdBehaviour>({"show", "complete", "skip", "no-fill", "fail-to-show"});
  } else if (member.name == "bannerHeight") {
    member.Require(member.value.is_number() && member.value > 0 && member.value <= DeviceProfile::kTallestBanner,
                   fmt::format("must be a number of canvas units above 0 and up to {}", DeviceProfile::kTallestBanner));
    profile.bannerHeight = member.value.get<float>();
  } else if (member.name == "store") {
    profile.store = member.Choice<StoreBehaviour>({"ask", "buy", "cancel", "fail"});
  } else if (member.name == "review") {
    profile.review = member.Choice<ReviewBehaviour>({"work", "fail-request", "fail-launch"});
  } else if (member.name == "notifications") {
    profile.notifications = member.Choice<PermissionBehaviour>({"allow", "deny"});
  } else if (member.name == "vendorsAvailable") {
    profile.vendorsAvailable = member.Flag();
  } else if (member.name == "endpoints") {
    // Starts from the endpoints already in the profile, so a partial object changes just those it
    // names. The disk fault below is replaced as a whole instead.
    profile.endpoints = ReadEndpoints(member, profile.endpoints);
  } else if (member.name == "disk") {
    profile.disk = ReadDiskFault(member);
  } else {
    member.Require(member.name == "journal", "is not a known member");
    profile.journal = member.Flag();
  }
}

}  // namespace

std::optional<DeviceProfile> DeviceProfile::Parse(std::string_view text, std::string& error,
                                                  const DeviceProfile& base) {
  const std::optional<Json> json = engine::ParseJson(text, &error);
  if (!json) return std::nullopt;
  try {
    if (!json->is_object()) throw std::invalid_argument("a device profile must be a JSON object");
    // The changes go to a copy, which is thrown away if a later member turns out to be bad.
    DeviceProfile profile = base;
    for (const auto& [name, value] : json->items()) ReadMember({name, value}, profile);
    return profile;
  } catch (const std::invalid_argument& problem) {
    error = problem.what();
    return std::nullopt;
  }
}

std::optional<DeviceProfile> DeviceProfile::Load(const std::filesystem::path& file, std::string& error,
                                                 const DeviceProfile& base) {
  std::error_code readError;
  const std::optional<std::string> text = engine::ReadFile(file, &readError);
  const std::optional<DeviceProfile> profile = text ? Parse(*text, error, base) : std::nullopt;
  // Puts the path before the reason, which is the one from `Parse` if the file could be read and
  // the system's message if not.
  if (!profile) error = fmt::format("{}: {}", file.string(), text ? error : readError.message());
  return profile;
}

std::optional<DeviceProfile> DeviceProfile::Parse(std::string_view text, std::string& error) {
  return Parse(text, error, DeviceProfile());
}

std::optional<DeviceProfile> DeviceProfile::Load(const std::filesystem::path& file, std::string& error) {
  return Load(file, error, DeviceProfile());
}

bool DeviceProfile::RegionRequiresConsent() const { return std::ranges::binary_search(kConsentRegions, region); }

}  // namespace platform::desktop
