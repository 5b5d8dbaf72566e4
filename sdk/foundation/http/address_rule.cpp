#include "sdk/foundation/http/address_rule.h"

#include <fmt/format.h>

#include <mutex>
#include <set>
#include <string>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "sdk/foundation/http/http_exceptions.h"
#include "sdk/foundation/logging/log_text.h"

namespace sdk {
namespace {

/// Enough for every server of the game; a server that names endless origins gets no more warnings after these.
constexpr std::size_t kWarnedOrigins = 64;
/// A host that the server names may be as long as it likes.
constexpr std::size_t kQuotedBytes = 200;

struct WarnedOrigins {
  std::mutex mutex;
  std::set<std::string> origins;

  bool IsNew(const std::string& origin) {
    const std::lock_guard lock(mutex);
    return origins.size() < kWarnedOrigins && origins.insert(origin).second;
  }
};

}  // namespace

bool IsPermittedAddress(const Uri& address) { return address.IsHttps() || address.IsLoopback(); }

void RequirePermittedAddress(const Uri& address) {
  if (!IsPermittedAddress(address)) RefuseAddress(address, "an address must be https, or http on loopback");
}

void RefuseAddress(const Uri& address, std::string_view why) {
  const std::string_view origin = address.Origin();
  const std::string quoted = EscapeForLog(engine::CutToBytes(origin, kQuotedBytes)) +
                             (origin.size() > kQuotedBytes ? fmt::format("... ({} bytes)", origin.size()) : "");
  const std::string message = fmt::format("Nothing is sent to {}: {}.", quoted, why);
  if (engine::Global<WarnedOrigins>().IsNew(address.Origin())) engine::Log::Warning(message);
  throw HttpTransportException(message);
}

}  // namespace sdk
