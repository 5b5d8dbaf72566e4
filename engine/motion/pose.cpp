/*
 * Mixes keyed tracks into one value per property and writes the results out. Calls of `Sample`
 * build up `sampled` in the channels; `Apply` then blends, writes and resets it. Tracks name their
 * channel by index, so they must belong to the list last given to `Bind`.
 */
#include "engine/motion/pose.h"

#include <algorithm>
#include <utility>

namespace engine {

void Pose::Bind(std::span<const PropertyPath> properties, Resolver& resolver) {
  channels.clear();
  for (const PropertyPath& path : properties) channels.push_back({AnimatedProperty(path, resolver), path.kind});
  hasRest = false;
}

void Pose::CaptureRest() {
  if (std::exchange(hasRest, true)) return;
  for (Channel& channel : channels) {
    if (channel.property.Exists()) channel.rest = channel.sampled = channel.shown = channel.property.Read();
  }
}

void Pose::StartBlend(Tracks tracks, float seconds) {
  for (const AnimationController::Track& track : tracks) {
    Channel& channel = channels[track.property];
    // Starting from what is shown keeps a blend that interrupts another from jumping.
    channel.blendFrom = channel.shown;
    channel.blendSeconds = channel.blendLeft = seconds;
    channel.mustWrite = true;
  }
}

void Pose::Sample(Tracks tracks, float time) {
  for (const AnimationController::Track& track : tracks) {
    Channel& channel = channels[track.property];
    const Vec4 value = track.keys.Evaluate(time);
    // Axes that the track lacks keep what earlier tracks left. Over a sampled 2, a 3 gives 5 if
    // additive and 3 if not.
    channel.sampled = glm::mix(channel.sampled, track.isAdditive ? channel.sampled + value : value, track.axes);
    channel.sampledAxes = channel.sampledAxes || track.axes;
  }
}

// By index and with the write last, since showing an object may run code that binds this pose anew.
void Pose::Apply(float seconds) {
  for (std::size_t i = 0; i < channels.size(); ++i) {
    Channel& channel = channels[i];
    const glm::bvec4 axes = channel.sampledAxes || channel.heldAxes;
    if (!glm::any(axes) || !channel.property.Exists()) continue;

    // Back at rest, `sampled` gives additive tracks their base next time, and gives a property
    // without tracks the value to return to.
    const Vec4 value = channel.Blend(std::exchange(channel.sampled, channel.rest), seconds);
    // Holding the axes during a blend keeps a channel that lost its tracks being written until it
    // is home.
    channel.heldAxes = channel.blendLeft > 0 ? axes : channel.sampledAxes;
    channel.sampledAxes = glm::bvec4(false);
    if (!std::exchange(channel.mustWrite, false) && value == channel.shown) continue;

    channel.shown = value;
    // The three angles of a rotation mean something only together, so they are never read back.
    const bool isWhole = glm::all(axes) || channel.kind == PropertyPath::Kind::kRotation;
    channel.property.Write(isWhole ? value : glm::mix(channel.property.Read(), value, axes));
  }
}

void Pose::Cut() {
  for (Channel& channel : channels) {
    channel.blendLeft = 0;
    channel.mustWrite = true;
  }
}

Vec4 Pose::Channel::Blend(Vec4 target, float seconds) {
  blendLeft = std::max(blendLeft - seconds, 0.0f);
  // Also keeps a blend of 0 seconds from dividing by zero.
  if (blendLeft == 0) return target;

  Vec4 offset = blendFrom - target;
  // Takes the shorter way round: from 350 to 10 the offset 340 becomes -20, so the angle runs from
  // -10 up to 10.
  if (kind == PropertyPath::Kind::kRotation) offset -= 360.0f * glm::round(offset / 360.0f);
  return target + offset * (blendLeft / blendSeconds);
}

}  // namespace engine
