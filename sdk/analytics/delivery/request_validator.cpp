/*
 * Checks the identifiers of a request and overwrites each bad one, so that one of them does not
 * cost the whole request. A single lambda checks, replaces and counts, and it serves the request's
 * own ids, the user ids of either platform and the id of each event. The user ids sit behind a
 * shared pointer, so they are swapped for a corrected copy.
 */
#include "sdk/analytics/delivery/request_validator.h"

#include <algorithm>
#include <cctype>

#include "sdk/services/identity/identifiers.h"

namespace sdk::analytics {
namespace {

bool IsUuid(std::string_view text) {
  // `kEmptyId` serves as the pattern: a hyphen where it has one, a hex digit of either case
  // elsewhere, and `equal` refuses a text of another length. The character is taken as unsigned
  // because `isxdigit` is undefined for negative values.
  return std::ranges::equal(text, std::string_view(kEmptyId), [](unsigned char given, char model) {
    return model == '-' ? given == '-' : std::isxdigit(given) != 0;
  });
}

/// Null when nothing is wrong.
const char* FaultOf(const OptionalText& id) {
  if (!id) return "UUID was null";
  if (id->empty()) return "UUID is empty string";
  return IsUuid(*id) ? nullptr : "UUID has invalid format";
}

}  // namespace

AnalyticsRequestValidator::AnalyticsRequestValidator()
    : validationFailed(IMetricRecorderFactory::Default()->CreateGauge("sdk.analytics.validation_failed")) {}

void AnalyticsRequestValidator::SanitizeRequest(Request& request) const {
  const auto sanitize = [&](auto& id, const char* name) {
    if (const char* cause = FaultOf(id)) {
      id = kEmptyId;
      validationFailed->Record(1, {{"id_name", name}, {"cause", cause}, {"source", request.Source()}});
    }
  };
  sanitize(request.InstallId, "InstallId");
  sanitize(request.SessionId, "SessionId");
  // On a copy, since other requests share the ids.
  if (const auto* android = dynamic_cast<const AndroidUserIds*>(request.UserIds.get())) {
    const auto ids = std::make_shared<AndroidUserIds>(*android);
    sanitize(ids->AppSetId, "AppSetId");
    sanitize(ids->GoogleAdId, "GoogleAdId");
    request.UserIds = ids;
  } else if (const auto* ios = dynamic_cast<const IosUserIds*>(request.UserIds.get())) {
    const auto ids = std::make_shared<IosUserIds>(*ios);
    sanitize(ids->IdentifierForAdvertising, "IdentifierForAdvertising");
    sanitize(ids->IdentifierForVendor, "IdentifierForVendor");
    request.UserIds = ids;
  }
  for (BatchAnalyticsEvent& event : request.Events) sanitize(event.Id, "Event.Id");
}

}  // namespace sdk::analytics
