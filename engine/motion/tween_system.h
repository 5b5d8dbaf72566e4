#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/slab.h"
#include "engine/motion/tween.h"

namespace engine {

/// One tween or sequence. Records never move, and an ended one is reused only after the tween phase, so a callback
/// cannot take away the record that called it.
struct alignas(64) TweenRecord {
  bool IsAlive() const { return !hasEnded && target.IsAlive(); }
  /// From the start of the delay to the end of the last pass.
  double TotalSeconds() const;
  /// Makes `part` a part of this sequence, starting at `time`.
  void Adopt(TweenRecord& part, double time);

  // What every frame reads comes first, and fills two cache lines.
  Lifetime target{};
  double elapsed = 0;
  double duration = 0;  ///< Of one pass.
  float delay = 0;
  int passes = 1;
  Ease ease = Ease::OutQuad;
  Loop loop = Loop::Restart;
  bool isUnscaled = false;
  bool isPaused = false;
  bool isPart = false;
  bool hasStarted = false;
  bool hasEnded = false;
  bool isBehind = false;             ///< For a part: the current pass of its sequence has gone past it.
  TweenRecord* firstPart = nullptr;  ///< Parts are listed by start time.
  TweenDriver driver{};

  TweenRecord* lastPart = nullptr;
  TweenRecord* previousPart = nullptr;
  TweenRecord* nextPart = nullptr;
  double startTime = 0;  ///< Of a part within its sequence.
  double joinTime = 0;   ///< Of a sequence: the start of the part added last.
  std::int64_t currentPass = 0;

  TweenRecord* previousOfTarget = nullptr;
  TweenRecord* nextOfTarget = nullptr;
  Lifetime callbackOwner{};
  TweenCallback onComplete{};
  std::uint32_t generation = 0;  ///< Counts the reuses, which tells old handles from the current one.
  std::uint32_t index = 0;       ///< Its place in its system.
};

/// Holds a world's tweens and advances them in the order they were made. Game code uses "engine/motion/tween.h".
class TweenSystem final : public Tracked {
 public:
  TweenSystem();

  Tween Add(const Tracked& target, float seconds, TweenDriver driver);
  void Kill(const Tracked& target);
  bool IsTweening(const Tracked& target);

 private:
  /// As many records as fill a large page.
  static constexpr std::size_t kBlock = (std::size_t{2} << 20) / sizeof(TweenRecord);
  struct Block {
    static void* operator new(std::size_t size) { return slab::TakeLarge(size); }
    static void operator delete(void* block, std::size_t size) noexcept { slab::GiveLarge(block, size); }

    TweenRecord records[kBlock];
  };

  void Update();
  TweenRecord& RecordAt(std::size_t index) { return blocks[index / kBlock]->records[index % kBlock]; }
  TweenRecord& Take();
  void Release(TweenRecord& record);
  static std::size_t Slot(Lifetime target);
  TweenRecord*& FirstOfTarget(Lifetime target);

  /// Records are taken in turn round the blocks, skipping those in use, so that the order of making, which is the
  /// order of updating, is mostly the order in memory too. Long lists then stream from memory instead of being
  /// fetched record by record from all over it.
  std::vector<std::unique_ptr<Block>> blocks;
  /// Indexed like the records.
  std::vector<bool> isInUse;
  std::size_t next = 0;
  std::size_t unusedCount = 0;
  struct Running {
    TweenRecord* record;
    const void* target;  ///< Only for prefetching.
  };
  std::vector<Running> running;
  std::vector<TweenRecord*> ended;
  /// Indexed by the slot of a lifetime, the low half of its id. A list may still hold tweens of an earlier occupant of
  /// the slot.
  std::vector<TweenRecord*> firstOfTarget;
};

}  // namespace engine
