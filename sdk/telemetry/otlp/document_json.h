#pragma once

#include <string>

#include "sdk/telemetry/otlp/documents.h"

// The documents as compact JSON, without absent members. Fractions are rounded to two decimals and never have an
// exponent, a form that a JSON tree cannot hold; hence the text is written directly.
namespace sdk::otlp {

std::string ToJsonText(const MetricsData& document);
std::string ToJsonText(const LogsData& document);
std::string ToJsonText(const TracesData& document);

}  // namespace sdk::otlp
