/*
 * Keeps two separate random streams in global state, both seeded from the system when they are
 * created. The game's stream is replaceable and takes no lock, while the entropy stream locks a
 * mutex for each draw. GUIDs draw from the latter, so making one leaves the game's sequence alone.
 */
#include "engine/core/random.h"

#include <algorithm>
#include <cstdlib>
#include <mutex>
#include <random>

#include "engine/core/encoding.h"
#include "engine/core/global.h"

namespace engine {
namespace {

std::uint64_t SeedFromSystem() {
  std::random_device device;
  return std::uint64_t{device()} << 32 | device();
}

// Held by pointer so that `Replace` can install a subclass. Replacing it ends the life of the old
// generator, and with it references from `Random::Generator`.
struct RandomState {
  std::unique_ptr<RandomGenerator> game = std::make_unique<RandomGenerator>(SeedFromSystem());
};

std::unique_ptr<RandomGenerator>& GameGenerator() { return Global<RandomState>().game; }

struct EntropyStream {
  std::mutex mutex;
  RandomGenerator generator{SeedFromSystem()};
};

EntropyStream& GetEntropyStream() { return Global<EntropyStream>(); }

}  // namespace

std::uint64_t RandomGenerator::NextBits() {
  // Only this addition changes the state; the steps below just scramble the result.
  std::uint64_t bits = state += 0x9E3779B97F4A7C15;
  bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
  bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
  return bits ^ bits >> 31;
}

int RandomGenerator::Range(int min, int max) {
  if (min == max) return min;
  // Widened first, because the distance between two ints may not fit an int. Reversed bounds step
  // downwards: from 5 to 2 the width is 3, giving 5, 4 or 3.
  const auto width = static_cast<std::uint64_t>(std::abs(std::int64_t{max} - min));
  const auto step = static_cast<std::int64_t>(NextBits() % width);
  return static_cast<int>(min < max ? min + step : min - step);
}

float RandomGenerator::Value() {
  // A float holds every 24-bit integer exactly, and dividing by the largest one makes 1 reachable.
  constexpr float kLargest = (1 << 24) - 1;
  return static_cast<float>(NextBits() >> 40) / kLargest;
}

float RandomGenerator::Range(float min, float max) {
  // Rounding may overshoot a bound, and `std::clamp` needs the lower bound first.
  return std::clamp(min + (max - min) * Value(), std::min(min, max), std::max(min, max));
}

void Random::Seed(std::uint64_t seed) { Replace(std::make_unique<RandomGenerator>(seed)); }

void Random::Replace(std::unique_ptr<RandomGenerator> generator) { GameGenerator() = std::move(generator); }

RandomGenerator& Random::Generator() { return *GameGenerator(); }

void Entropy::Seed(std::uint64_t seed) {
  EntropyStream& stream = GetEntropyStream();
  std::lock_guard lock(stream.mutex);
  stream.generator = RandomGenerator(seed);
}

std::uint64_t Entropy::NextBits() {
  EntropyStream& stream = GetEntropyStream();
  std::lock_guard lock(stream.mutex);
  return stream.generator.NextBits();
}

// Keeps 53 bits, as many as a double holds exactly, so the result cannot round up to 1.
double Entropy::NextDouble() { return static_cast<double>(NextBits() >> 11) * 0x1p-53; }

std::string Entropy::NextBytes(std::size_t count) {
  std::string bytes(count, '\0');
  // Each byte takes a draw and a lock of its own, so draws by other threads can fall in between.
  for (char& byte : bytes) byte = static_cast<char>(NextBits());
  return bytes;
}

std::string NewGuid() {
  std::string bytes = Entropy::NextBytes(16);
  // The upper half of this byte becomes the version, 4, and the top two bits of byte 8 become the
  // variant, binary 10.
  bytes[6] = static_cast<char>((bytes[6] & 0x0F) | 0x40);
  bytes[8] = static_cast<char>((bytes[8] & 0x3F) | 0x80);
  std::string text = ToHex(bytes);
  // Each position counts the dashes already inserted: the last follows 20 digits and 3 dashes.
  for (const std::size_t dash : {8, 13, 18, 23}) text.insert(dash, 1, '-');
  return text;
}

}  // namespace engine
