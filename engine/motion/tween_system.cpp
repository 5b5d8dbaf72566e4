#include "engine/motion/tween_system.h"

#include <algorithm>
#include <cstddef>
#include <limits>

#include "engine/core/clock.h"
#include "engine/core/prefetch.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// Frame times that should add up to a duration may fall short of it by their rounding.
constexpr double kSlack = 1e-5;

/// The head of a record, up to the storage of its driver, which the driver's last pointer follows. Only the first
/// lines of a target are read too: its own fields, and for an object its transform.
constexpr std::size_t kBytesReadEachFrame = 128, kTargetBytesRead = 128;
static_assert(offsetof(TweenRecord, driver) + sizeof(TweenDriver) - sizeof(void*) <= kBytesReadEachFrame);

void Seek(TweenRecord& tween, double time);

/// The callback is moved out while it runs, since it may set another.
void CallOnComplete(TweenRecord& tween) {
  if (!tween.onComplete || !tween.callbackOwner.IsAlive()) return;
  TweenCallback callback = std::move(tween.onComplete);
  callback();
  if (!tween.onComplete) tween.onComplete = std::move(callback);
}

/// Takes back, latest first and without callbacks, what the parts have done after `time`.
void RewindParts(TweenRecord& sequence, double time) {
  for (TweenRecord* part = sequence.lastPart; part && sequence.IsAlive(); part = part->previousPart) {
    const double partTime = time - part->startTime;
    if (!part->IsAlive() || partTime >= part->elapsed) continue;
    part->isBehind = false;
    if (part->hasStarted && part->elapsed >= 0) Seek(*part, partTime);
  }
}

void AdvanceParts(TweenRecord& sequence, double time) {
  for (TweenRecord* part = sequence.firstPart; part && sequence.IsAlive(); part = part->nextPart) {
    const double partTime = time - part->startTime, total = part->TotalSeconds();
    if (partTime + kSlack < 0) break;
    if (!part->IsAlive() || part->isBehind) continue;

    part->isBehind = partTime + kSlack >= total;
    Seek(*part, part->isBehind ? total : std::max(partTime, 0.0));
    if (part->isBehind && part->IsAlive() && sequence.IsAlive()) CallOnComplete(*part);
  }
}

bool IsBackwards(const TweenRecord& tween, std::int64_t pass) { return tween.loop == Loop::Yoyo && pass % 2 == 1; }

/// Plays out the passes before `pass`, so that a long frame skips none of their callbacks.
void FinishPasses(TweenRecord& sequence, std::int64_t pass) {
  for (; sequence.currentPass < pass && sequence.IsAlive(); ++sequence.currentPass) {
    const bool isBackwards = IsBackwards(sequence, sequence.currentPass);
    if (!isBackwards) AdvanceParts(sequence, sequence.duration);
    if (isBackwards || sequence.loop == Loop::Restart) RewindParts(sequence, -1);
  }
  sequence.currentPass = pass;
}

/// Shows the state at `time`, which counts from the start of the delay and is negative before a part's turn.
void Seek(TweenRecord& tween, double time) {
  const bool isRewinding = time < tween.elapsed;
  tween.elapsed = time;
  const double played = time - tween.delay;
  if (played < 0 && !tween.hasStarted) return;

  std::int64_t pass = 0;
  double position = played;
  if (played >= tween.duration) {
    const bool isOver = time >= tween.TotalSeconds();
    pass = isOver ? std::max(tween.passes - 1, 0) : std::int64_t(played / tween.duration);
    position = isOver ? tween.duration : played - double(pass) * tween.duration;
    if (IsBackwards(tween, pass)) position = tween.duration - position;
  }

  const bool isFirst = !std::exchange(tween.hasStarted, true);
  if (tween.firstPart) {
    FinishPasses(tween, pass);
    if (isRewinding || IsBackwards(tween, pass)) {
      RewindParts(tween, position);
    } else {
      AdvanceParts(tween, position);
    }
  } else if (tween.driver) {
    const float t = tween.duration > 0 ? float(position / tween.duration) : float(position >= 0);
    tween.driver(Evaluate(tween.ease, t), isFirst);
  }
}

/// Whether the next advance of a tween that is not paused ends it, as far as its own fields tell.
bool IsEnding(const TweenRecord& tween, float seconds) {
  return !tween.isPaused && tween.elapsed + seconds + kSlack >= tween.TotalSeconds();
}

void Advance(TweenRecord& tween, float seconds) {
  const double time = tween.elapsed + seconds, total = tween.TotalSeconds();
  if (time + kSlack < total) {
    if (seconds > 0) Seek(tween, time);
    return;
  }
  Seek(tween, total);
  if (!tween.IsAlive()) return;
  tween.hasEnded = true;
  CallOnComplete(tween);
}

}  // namespace

double TweenRecord::TotalSeconds() const {
  if (passes == kForever && duration > 0) return std::numeric_limits<double>::infinity();
  return delay + duration * passes;
}

void TweenRecord::Adopt(TweenRecord& part, double time) {
  if (part.passes == kForever) part.passes = 1;
  part.isPart = true;
  part.startTime = joinTime = time;
  duration = std::max(duration, time + part.TotalSeconds());

  TweenRecord* before = lastPart;
  while (before && before->startTime > time) before = before->previousPart;
  part.previousPart = before;
  part.nextPart = std::exchange(before ? before->nextPart : firstPart, &part);
  (part.nextPart ? part.nextPart->previousPart : lastPart) = &part;
}

TweenSystem::TweenSystem() { World::On(Phase::kTweens).Subscribe(this, &TweenSystem::Update); }

TweenRecord& TweenSystem::Take() {
  // With a quarter of the records free, a turn round them finds one within four on average.
  if (4 * unusedCount <= isInUse.size()) {
    next = isInUse.size();
    const std::size_t added = std::max(kBlock, isInUse.size()) / kBlock;
    for (std::size_t i = 0; i < added; ++i) {
      auto& block = blocks.emplace_back(std::make_unique<Block>());
      for (std::size_t j = 0; j < kBlock; ++j) block->records[j].index = std::uint32_t(isInUse.size() + j);
      isInUse.resize(isInUse.size() + kBlock);
    }
    unusedCount += added * kBlock;
  }
  while (isInUse[next]) next = next + 1 < isInUse.size() ? next + 1 : 0;
  isInUse[next] = true;
  --unusedCount;
  TweenRecord& record = RecordAt(next);
  // The next record to be taken was released long ago. Fetching it now spares the next tween the wait.
  do next = next + 1 < isInUse.size() ? next + 1 : 0;
  while (isInUse[next] && unusedCount > 0);
  PrefetchForWriting<sizeof(TweenRecord)>(&RecordAt(next));
  return record;
}

Tween TweenSystem::Add(const Tracked& target, float seconds, TweenDriver driver) {
  TweenRecord& record = Take();
  running.push_back({&record, &target});

  record.target = target.GetLifetime();
  record.duration = seconds > 0 ? seconds : 0;
  record.driver = std::move(driver);
  record.nextOfTarget = std::exchange(FirstOfTarget(record.target), &record);
  if (record.nextOfTarget) record.nextOfTarget->previousOfTarget = &record;

  Tween handle;
  handle.system = GetLifetime();
  handle.record = &record;
  handle.generation = record.generation;
  return handle;
}

void TweenSystem::Kill(const Tracked& target) {
  for (TweenRecord* record = FirstOfTarget(target.GetLifetime()); record; record = record->nextOfTarget) {
    record->hasEnded = true;
  }
}

bool TweenSystem::IsTweening(const Tracked& target) {
  for (TweenRecord* record = FirstOfTarget(target.GetLifetime()); record; record = record->nextOfTarget) {
    if (record->IsAlive()) return true;
  }
  return false;
}

void TweenSystem::Update() {
  const float scaled = Clock::DeltaTime(), unscaled = Clock::UnscaledDeltaTime();

  // Tweens that callbacks add land beyond `count` and wait for the next frame.
  const std::size_t count = running.size();
  std::size_t kept = 0;
  bool hasSequenceEnded = false;
  for (std::size_t i = 0; i < count; ++i) {
    if (i + 4 * kLookAhead < count) {
      Prefetch<kBytesReadEachFrame>(running[i + 4 * kLookAhead].record);
      const TweenRecord& soon = *running[i + 2 * kLookAhead].record;
      Prefetch<kTargetBytesRead>(running[i + 2 * kLookAhead].target);
      Prefetch<sizeof(std::uint32_t)>(soon.target.Generation());
      // One that ends reads its callback and leaves the list of its target, whose head its callback may well need
      // for a tween that follows on.
      if (IsEnding(soon, soon.isUnscaled ? unscaled : scaled)) {
        Prefetch<sizeof(TweenRecord) - kBytesReadEachFrame>(reinterpret_cast<const char*>(&soon) + kBytesReadEachFrame);
        Prefetch<sizeof(TweenRecord*)>(firstOfTarget.data() + std::min(Slot(soon.target), firstOfTarget.size() - 1));
      }
    }
    TweenRecord& record = *running[i].record;
    if (record.isPart) continue;
    if (record.IsAlive() && !record.isPaused) Advance(record, record.isUnscaled ? unscaled : scaled);
    if (record.IsAlive()) {
      running[kept++] = running[i];
    } else if (record.firstPart) {
      ended.push_back(&record);
      hasSequenceEnded = true;
    } else {
      // At once, while it is still in the cache. Its callback has returned, and it is no longer listed, so a tween
      // that a later callback makes in it is listed afresh.
      Release(record);
    }
  }
  running.erase(running.begin() + kept, running.begin() + count);

  // A part that a callback has just added is still listed, and must not stay so when its sequence is released.
  if (hasSequenceEnded) std::erase_if(running, [](const Running& entry) { return entry.record->isPart; });
  for (TweenRecord* record : ended) Release(*record);
  ended.clear();
}

void TweenSystem::Release(TweenRecord& record) {
  for (TweenRecord* part = record.firstPart; part;) Release(*std::exchange(part, part->nextPart));

  (record.previousOfTarget ? record.previousOfTarget->nextOfTarget : FirstOfTarget(record.target)) =
      record.nextOfTarget;
  if (record.nextOfTarget) record.nextOfTarget->previousOfTarget = record.previousOfTarget;
  record = TweenRecord{.generation = record.generation + 1, .index = record.index};
  isInUse[record.index] = false;
  ++unusedCount;
}

std::size_t TweenSystem::Slot(Lifetime target) { return static_cast<std::uint32_t>(target.Id()); }

TweenRecord*& TweenSystem::FirstOfTarget(Lifetime target) {
  const std::size_t slot = Slot(target);
  if (slot >= firstOfTarget.size()) firstOfTarget.resize(2 * slot + 1);
  return firstOfTarget[slot];
}

}  // namespace engine
