#pragma once

#include "sdk/configuration/serialization/json_converter.h"

namespace sdk {

/// The compact forms of small values: a colour as "#RRGGBBAA", a vector or rectangle as an object of its components,
/// an asset reference as its GUID. Components that the JSON leaves out, or gives as null, keep their values.
class CustomConverters {
 public:
  static const JsonConverters& All();
};

}  // namespace sdk
