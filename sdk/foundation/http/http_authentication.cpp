#include "sdk/foundation/http/http_authentication.h"

#include "engine/core/encoding.h"
#include "engine/core/log.h"
#include "engine/data/type.h"

namespace sdk {

void BasicHttpAuthentication::Describe(engine::Type<BasicHttpAuthentication>& type) {
  type.Field("Username", &BasicHttpAuthentication::Username);
  type.Field("Password", &BasicHttpAuthentication::Password);
}

std::optional<std::string> BasicHttpAuthentication::GetAuthorizationHeaderValue() const {
  if (!Username || !Password) return std::nullopt;
  if (const std::size_t colon = Username->find(':'); colon != std::string::npos) {
    // What follows the colon is most likely a password.
    engine::Log::Error("Invalid username \"{}:***\": Usernames cannot contain ':'.", Username->substr(0, colon));
    return std::nullopt;
  }
  return "Basic " + engine::ToBase64(*Username + ':' + *Password);
}

}  // namespace sdk
