#pragma once

#include <string>
#include <string_view>

#include "platform/services.h"

namespace platform {

/// The base addresses of the game's servers, without a final slash. Any thread may read them.
struct Endpoints {
  /// Stands for a server that this installation does not have. Append a path and send as usual: the request fails at
  /// once as a connection error, without a look-up or a retry. Such a failure is not worth a line in the log.
  static constexpr std::string_view kUnset = "https://unset.invalid";

  /// False for `kUnset` and any address below it.
  static bool IsSet(std::string_view address) {
    return !address.starts_with(kUnset) || (address.size() > kUnset.size() && address[kUnset.size()] != '/');
  }

  std::string liveOps{kUnset};
  std::string analytics{kUnset};
  std::string logs{kUnset};
  /// The API key of the log server. A secret: never log or show it.
  std::string logsKey{};
};

inline const Endpoints& GetEndpoints() { return Installed<const Endpoints>(); }

}  // namespace platform
