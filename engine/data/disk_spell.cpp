#include "engine/data/disk_spell.h"

#include <algorithm>
#include <cerrno>
#include <mutex>

#include "engine/core/clock.h"
#include "engine/core/global.h"

namespace engine {
namespace {

struct DiskSpellState {
  std::mutex mutex;
  std::optional<DiskSpell> spell;
};

/// The spell that holds `path` now, under the lock.
const DiskSpell* Current(DiskSpellState& state, const std::filesystem::path& path) {
  if (!state.spell) return nullptr;
  const double now = Clock::RealTime();
  if (now < state.spell->from || now >= state.spell->until) return nullptr;
  const std::filesystem::path relative =
      std::filesystem::absolute(path).lexically_normal().lexically_relative(state.spell->folder);
  if (relative.empty() || *relative.begin() == "..") return nullptr;
  return &*state.spell;
}

}  // namespace

void DiskSpell::Begin(DiskSpell spell) {
  DiskSpellState& state = Global<DiskSpellState>();
  spell.folder = std::filesystem::absolute(spell.folder).lexically_normal();
  const std::lock_guard lock(state.mutex);
  state.spell = std::move(spell);
}

int DiskSpell::RefusedChange(const std::filesystem::path& path) {
  // Tools that write files without an app have no spell.
  if (!GlobalScope::Exists()) return 0;
  DiskSpellState& state = Global<DiskSpellState>();
  const std::lock_guard lock(state.mutex);
  const DiskSpell* spell = Current(state, path);
  return spell && spell->kind == Kind::kReadOnly ? EROFS : 0;
}

std::size_t DiskSpell::Writable(const std::filesystem::path& path, std::size_t size, int& error) {
  if (!GlobalScope::Exists()) return size;
  DiskSpellState& state = Global<DiskSpellState>();
  const std::lock_guard lock(state.mutex);
  const DiskSpell* spell = Current(state, path);
  if (!spell) return size;
  if (spell->kind == Kind::kReadOnly) {
    error = EROFS;
    return 0;
  }
  const std::size_t taken = std::min(size, spell->room);
  if (taken < size) error = ENOSPC;
  return taken;
}

}  // namespace engine
