/*
 * Turns the points into a list of world positions, each with its distance along the path, and
 * looks distances up in it. The list is built on first use and kept until the points are set anew
 * or the object's world version changes. Samples must be added in path order, since each measures
 * its distance from the one before.
 */
#include "engine/motion/spline.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace engine {

void Spline::Describe(Type<Spline>& type) {
  type.Field("points", &Spline::points);
  type.Field("cornerRadius", &Spline::cornerRadius);
}

void Spline::SetPoints(std::vector<Vec3> newPoints, float newCornerRadius) {
  points = std::move(newPoints);
  cornerRadius = newCornerRadius;
  sampledVersion.reset();
}

Vec3 Spline::PointAt(float distance) const {
  const std::vector<Sample>& path = Samples();
  // The first sample strictly beyond `distance`, so the divisor below is above zero even where
  // samples coincide.
  const auto next = std::ranges::upper_bound(path, distance, {}, &Sample::distance);
  if (next == path.begin()) return path.front().position;
  if (next == path.end()) return path.back().position;
  const Sample& previous = next[-1];
  return Lerp(previous.position, next->position, (distance - previous.distance) / (next->distance - previous.distance));
}

const std::vector<Spline::Sample>& Spline::Samples() const {
  if (sampledVersion == GetObject().WorldVersion()) return samples;
  sampledVersion = GetObject().WorldVersion();
  samples.clear();
  // Without points, one sample at the object's origin keeps the list from being empty, as `Length`
  // and `PointAt` require.
  AddSample(points.empty() ? Vec3() : points.front());
  for (std::size_t i = 1; i + 1 < points.size(); ++i) AddBend(points[i - 1], points[i], points[i + 1]);
  if (points.size() > 1) AddSample(points.back());
  return samples;
}

void Spline::AddSample(Vec3 localPoint) const {
  const Vec3 position = GetObject().ToWorld(localPoint);
  const float distance =
      samples.empty() ? 0 : samples.back().distance + glm::distance(samples.back().position, position);
  samples.push_back({position, distance});
}

void Spline::AddBend(Vec3 before, Vec3 corner, Vec3 after) const {
  constexpr int kPieces = 12;
  // On a segment of 4 with a radius of 3, the bend starts 2 from the corner, so neighbouring bends
  // meet but never overlap.
  const Vec3 start = MoveTowards(corner, (corner + before) / 2.0f, cornerRadius);
  const Vec3 end = MoveTowards(corner, (corner + after) / 2.0f, cornerRadius);
  for (int piece = 0; piece <= kPieces; ++piece) {
    const float t = float(piece) / kPieces;
    // A quadratic Bezier curve that the corner pulls on.
    AddSample(Lerp(Lerp(start, corner, t), Lerp(corner, end, t), t));
  }
}

}  // namespace engine
