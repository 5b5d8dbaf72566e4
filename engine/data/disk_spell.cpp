#include "engine/data/disk_spell.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <map>
#include <mutex>
#include <unordered_map>

#include "engine/core/clock.h"
#include "engine/core/global.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

struct Fault {
  std::uint64_t number = 0;
  DiskSpell::AfterFault after = DiskSpell::AfterFault::kGoOn;
};

struct DiskSpellState {
  std::mutex mutex;
  std::optional<DiskSpell> spell;
  std::optional<Fault> fault;
  /// Set once the fault has struck and the app is to die.
  bool dying = false;
  std::uint64_t operations = 0;
  /// By the absolute, normal path of each file.
  std::map<fs::path, DiskSpell::Counts> counts;
  DiskSpell::Observer observer;

  struct Known {
    fs::path normal;
    DiskSpell::Counts* counts;
  };
  /// By the path as the callers give it, when it is absolute: its normal form is then the same at every call, and a
  /// file that is written often is found without being worked out again.
  std::unordered_map<std::string, Known> known;
};

fs::path Normal(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  return (error ? path : absolute).lexically_normal();
}

bool IsWithin(const fs::path& path, const fs::path& folder) {
  const fs::path relative = path.lexically_relative(folder);
  return !relative.empty() && *relative.begin() != "..";
}

/// The spell that holds `path` now, under the lock.
const DiskSpell* Current(DiskSpellState& state, const fs::path& path) {
  if (!state.spell) return nullptr;
  const double now = Clock::RealTime();
  if (now < state.spell->from || now >= state.spell->until) return nullptr;
  return IsWithin(path, state.spell->folder) ? &*state.spell : nullptr;
}

/// One operation on `path`, counted under the lock. Whether the fault strikes it.
class Operation {
 public:
  explicit Operation(const fs::path& path)
      : state(Global<DiskSpellState>()),
        lock(state.mutex),
        known(Find(path)),
        path(known.normal),
        counts(*known.counts) {
    // The disk holds what the failed operation left, and nothing after it.
    if (state.dying) ::raise(SIGKILL);
    ++counts.operations;
    const std::uint64_t number = ++state.operations;
    faulted = state.fault && state.fault->number == number;
    if (faulted) state.dying = state.fault->after == DiskSpell::AfterFault::kDie;
  }

  DiskSpellState& state;
  std::unique_lock<std::mutex> lock;

 private:
  const DiskSpellState::Known& Find(const fs::path& given) {
    const auto add = [this](fs::path normal) {
      DiskSpell::Counts& counts = state.counts[normal];
      return DiskSpellState::Known{std::move(normal), &counts};
    };
    if (!given.is_absolute()) return relative.emplace(add(Normal(given)));
    const auto found = state.known.find(given.native());
    if (found != state.known.end()) return found->second;
    // A cache of what can be worked out again, which the many files that a long offline spell writes must not grow.
    constexpr std::size_t kMostKnown = 256;
    if (state.known.size() >= kMostKnown) state.known.clear();
    return state.known.emplace(given.native(), add(Normal(given))).first->second;
  }

  std::optional<DiskSpellState::Known> relative;
  const DiskSpellState::Known& known;

 public:
  const fs::path& path;
  DiskSpell::Counts& counts;
  bool faulted = false;
};

std::size_t Write(const fs::path& path, std::size_t size, int& error) {
  Operation operation(path);
  ++operation.counts.writes;
  std::size_t taken = size;
  if (operation.faulted) {
    taken = size / 2;
    error = EIO;
  } else if (const DiskSpell* spell = Current(operation.state, operation.path)) {
    taken = spell->kind == DiskSpell::Kind::kReadOnly ? 0 : std::min(size, spell->room);
    if (taken < size) error = spell->kind == DiskSpell::Kind::kReadOnly ? EROFS : ENOSPC;
  }
  operation.counts.bytes += taken;
  return taken;
}

}  // namespace

DiskSpell::Counts& DiskSpell::Counts::operator+=(const Counts& other) {
  operations += other.operations;
  writes += other.writes;
  bytes += other.bytes;
  syncs += other.syncs;
  return *this;
}

void DiskSpell::Begin(DiskSpell spell) {
  DiskSpellState& state = Global<DiskSpellState>();
  spell.folder = Normal(spell.folder);
  const std::lock_guard lock(state.mutex);
  state.spell = std::move(spell);
}

void DiskSpell::FailOperation(std::uint64_t number, AfterFault after) {
  DiskSpellState& state = Global<DiskSpellState>();
  const std::lock_guard lock(state.mutex);
  state.fault = Fault{number, after};
}

// Tools that write files without an app have no seam.
int DiskSpell::RefusedChange(const fs::path& path) {
  if (!GlobalScope::Exists()) return 0;
  const Operation operation(path);
  if (operation.faulted) return EIO;
  const DiskSpell* spell = Current(operation.state, operation.path);
  return spell && spell->kind == Kind::kReadOnly ? EROFS : 0;
}

std::size_t DiskSpell::Writable(const fs::path& path, std::size_t size, int& error) {
  return GlobalScope::Exists() ? Write(path, size, error) : size;
}

std::size_t DiskSpell::Writable(const fs::path& path, std::string_view bytes, int& error) {
  if (!GlobalScope::Exists()) return bytes.size();
  Observer observer;
  {
    DiskSpellState& state = Global<DiskSpellState>();
    const std::lock_guard lock(state.mutex);
    observer = state.observer;
  }
  if (observer) observer(path, bytes);
  return Write(path, bytes.size(), error);
}

int DiskSpell::RefusedSync(const fs::path& path) {
  if (!GlobalScope::Exists()) return 0;
  Operation operation(path);
  ++operation.counts.syncs;
  if (operation.faulted) return EIO;
  // A read-only disk has refused the writes already; a full one has nothing left to refuse.
  return 0;
}

DiskSpell::Counts DiskSpell::Counted(const fs::path& within) {
  Counts total;
  for (const auto& [path, counts] : CountedByFile(within)) total += counts;
  return total;
}

std::vector<std::pair<fs::path, DiskSpell::Counts>> DiskSpell::CountedByFile(const fs::path& within) {
  DiskSpellState& state = Global<DiskSpellState>();
  const fs::path folder = within.empty() ? fs::path() : Normal(within);
  const std::lock_guard lock(state.mutex);
  std::vector<std::pair<fs::path, Counts>> files;
  for (const auto& [path, counts] : state.counts) {
    if (folder.empty() || path == folder || IsWithin(path, folder)) files.emplace_back(path, counts);
  }
  return files;
}

void DiskSpell::Observe(Observer observer) {
  DiskSpellState& state = Global<DiskSpellState>();
  const std::lock_guard lock(state.mutex);
  state.observer = std::move(observer);
}

}  // namespace engine
