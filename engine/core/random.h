#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>

namespace engine {

/// A stream of random numbers (SplitMix64) that a seed fixes on every machine.
/// Effects that must not disturb the game's numbers keep one of their own.
class RandomGenerator {
 public:
  explicit RandomGenerator(std::uint64_t seed = 0) : state(seed) {}
  virtual ~RandomGenerator() = default;

  std::uint64_t NextBits();
  /// From `min` up to but without `max`; `min` if they are equal. With the bounds reversed, `max` is still left out.
  virtual int Range(int min, int max);
  /// From 0 to 1, both included.
  virtual float Value();
  /// From `min` to `max`, both included.
  float Range(float min, float max);

 private:
  std::uint64_t state;
};

/// The game's one generator. Main thread only. Unless seeded, it differs from run to run.
class Random {
 public:
  static void Seed(std::uint64_t seed);
  /// For a test that dictates the next results.
  static void Replace(std::unique_ptr<RandomGenerator> generator);
  static RandomGenerator& Generator();

  /// Without `max`.
  static int Range(int min, int max) { return Generator().Range(min, max); }
  /// With `max`.
  static float Range(float min, float max) { return Generator().Range(min, max); }
  /// From 0 to 1, both included.
  static float Value() { return Generator().Value(); }
  /// An index into a list of `count` items.
  static std::size_t Index(std::size_t count) { return Range(0, static_cast<int>(count)); }

  /// `items` must not be empty.
  template <class List>
  static decltype(auto) Pick(List& items) {
    return items[Index(std::size(items))];
  }

  template <class List>
  static void Shuffle(List& items) {
    for (std::size_t count = std::size(items); count > 1; --count) std::swap(items[count - 1], items[Index(count)]);
  }
};

/// Random values for identifiers, sampling and jitter. Any thread may draw them: the stream is separate, so
/// background work never changes the game's numbers. Not for secrets.
class Entropy {
 public:
  /// Makes identifiers repeat from run to run, also those that a data folder already holds: for tests and tools.
  static void Seed(std::uint64_t seed);
  static std::uint64_t NextBits();
  /// From 0 up to but without 1.
  static double NextDouble();
  static std::string NextBytes(std::size_t count);
};

/// A version 4 GUID from `Entropy`, in lower case with dashes. Any thread.
std::string NewGuid();

}  // namespace engine
