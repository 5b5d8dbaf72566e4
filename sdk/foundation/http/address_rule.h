#pragma once

#include <string_view>

#include "sdk/foundation/http/uri.h"

namespace sdk {

/// The one rule for where a request may go, whoever named the address: the device's profile, a server's answer (the
/// telemetry relay, the segmentation file) or a redirect. It is https, or plain http only to this device itself, so
/// that no body, id or credential crosses a network in the clear. Any thread.
bool IsPermittedAddress(const Uri& address);

/// Throws `HttpTransportException` for an address that `IsPermittedAddress` refuses, before anything is sent.
void RequirePermittedAddress(const Uri& address);

/// Throws `HttpTransportException` saying that nothing is sent to `address` and why. The first refusal of each origin
/// is also a warning, so that a server that names it again and again does not fill the log.
[[noreturn]] void RefuseAddress(const Uri& address, std::string_view why);

}  // namespace sdk
