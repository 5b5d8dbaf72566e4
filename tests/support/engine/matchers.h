/*
 * Lets tests compare vectors by distance and shows their coordinates when a match fails.
 */
#pragma once

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <ostream>

#include "engine/core/math.h"

namespace glm {

// GoogleTest finds this through argument-dependent lookup, so it must stay in the namespace of
// vec3.
inline void PrintTo(const vec3& vector, std::ostream* out) {
  *out << fmt::format("({}, {}, {})", vector.x, vector.y, vector.z);
}

}  // namespace glm

namespace tests {

MATCHER_P2(IsWithin, expected, tolerance, "") { return glm::distance(arg, expected) <= tolerance; }

/// `EXPECT_THAT(object.Position(), IsNear({1, 0, 2}))`
inline testing::Matcher<engine::Vec3> IsNear(engine::Vec3 expected, float tolerance = 1e-3f) {
  return IsWithin(expected, tolerance);
}

}  // namespace tests
