#include "engine/data/stored_files.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/stable_hash.h"
#include "engine/core/tasks/task.h"
#include "engine/data/files.h"

namespace engine {
namespace {

constexpr std::string_view kJournalHeader = "stored-files commit 1\n";
constexpr std::string_view kJournalEnd = "end ";
/// After a failed write, the time before a frame tries again, doubled after each failure in a row up to the most; a
/// pause or a quit tries at once.
constexpr double kRetrySeconds = 5;
constexpr double kMostRetrySeconds = 320;

struct FileBytes {
  std::string name;
  std::string bytes;
};
using Commit = std::vector<FileBytes>;

/// A name that stays inside the folder: a journal may have been edited by hand.
bool IsPlainName(std::string_view name) {
  return !name.empty() && name != "." && name != ".." && name.find_first_of("/\\") == std::string_view::npos &&
         name.find('\0') == std::string_view::npos;
}

std::string Encode(const Commit& commit) {
  std::string text(kJournalHeader);
  for (const FileBytes& file : commit) {
    text += file.name;
    text += '\n';
    text += std::to_string(file.bytes.size());
    text += '\n';
    text += file.bytes;
    text += '\n';
  }
  text += kJournalEnd;
  text += std::to_string(StableHash(text));
  text += '\n';
  return text;
}

std::optional<std::string_view> TakeLine(std::string_view& text) {
  const std::size_t end = text.find('\n');
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view line = text.substr(0, end);
  text.remove_prefix(end + 1);
  return line;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return number;
}

/// Nothing unless the journal is whole and names only plain files.
std::optional<Commit> Decode(std::string_view journal) {
  const std::size_t endAt = journal.rfind(kJournalEnd);
  if (!journal.starts_with(kJournalHeader) || endAt == std::string_view::npos) return std::nullopt;
  std::string_view tail = journal.substr(endAt + kJournalEnd.size());
  const std::optional<std::string_view> hashLine = TakeLine(tail);
  const auto hash = hashLine ? ParseNumber<std::uint64_t>(*hashLine) : std::nullopt;
  if (!hash || !tail.empty() || *hash != StableHash(journal.substr(0, endAt + kJournalEnd.size()))) {
    return std::nullopt;
  }

  Commit commit;
  std::string_view body = journal.substr(kJournalHeader.size(), endAt - kJournalHeader.size());
  while (!body.empty()) {
    const std::optional<std::string_view> name = TakeLine(body);
    const std::optional<std::string_view> sizeLine = name ? TakeLine(body) : std::nullopt;
    const auto size = sizeLine ? ParseNumber<std::size_t>(*sizeLine) : std::nullopt;
    if (!size || !IsPlainName(*name) || body.size() < *size + 1 || body[*size] != '\n') return std::nullopt;
    commit.push_back({std::string(*name), std::string(body.substr(0, *size))});
    body.remove_prefix(*size + 1);
  }
  return commit;
}

/// Sets aside what is no file in the place of `path`, with one warning that names it. False when it cannot be moved;
/// `failed` then says so.
bool SetAsideNoFile(const std::filesystem::path& path, std::error_code& error, std::string& failed) {
  // Such a thing came from outside the game: it would fail every write of the file, or lead it out of the folder.
  if (!IsNoPlainFile(path)) return true;
  const std::string name = path.filename().string();
  if (const std::optional<std::filesystem::path> aside = SetAside(path, &error)) {
    Log::Warning("{} is not a file: it is kept as {}", name, aside->filename().string());
    return true;
  }
  failed = name + " is not a file, nor can it be kept aside";
  return false;
}

/// Replaces a file of the folder once nothing that is no file takes its place or that of its temporary. When that
/// fails, `failed` names what could not be written or moved, and `error` says why.
bool Replace(const std::filesystem::path& path, std::string_view bytes, std::error_code& error, std::string& failed,
             Durability durability = Durability::kDisk) {
  const std::filesystem::path temporary = path.native() + ".tmp";
  if (!SetAsideNoFile(path, error, failed) || !SetAsideNoFile(temporary, error, failed)) return false;
  if (ReplaceFile(path, bytes, &error, durability)) return true;
  failed = path.filename().string();
  return false;
}

/// Removes a journal that an earlier commit could not remove, so that a start does not complete it over a file that
/// was written since. False, with `failed` and `error` set, while it stays.
bool DropJournal(const std::filesystem::path& journal, std::error_code& error, std::string& failed) {
  if (!IsPlainFile(journal) || RemoveFile(journal, &error)) return true;
  failed = journal.filename().string();
  return false;
}

void Recover(const std::filesystem::path& folder) {
  const std::filesystem::path journal = folder / StoredFiles::kJournalName;
  std::error_code error;
  // What a write of the journal that the end of the process cut short left. A folder there is set aside below, as
  // one in the place of any file that is written.
  if (!IsFolder(TemporaryOf(journal)) && !RemoveFile(TemporaryOf(journal), &error) &&
      error != std::errc::no_such_file_or_directory) {
    Log::Warning("{} cannot be removed: {}", TemporaryOf(journal).string(), error.message());
  }
  std::string failed;
  // A journal that is no file holds no commit: the files stay as they are.
  if (!SetAsideNoFile(journal, error, failed)) return Log::Error("{}: {}", failed, error.message());
  const std::optional<std::string> text = ReadFile(journal, &error);
  if (!text && error == std::errc::no_such_file_or_directory) return;
  const std::optional<Commit> commit = text ? Decode(*text) : std::nullopt;
  if (!commit) {
    Log::Warning("{} is not a whole commit: the files stay as they are, and it is kept as {}.damaged", journal.string(),
                 journal.filename().string());
    if (!RenameFile(journal, journal.native() + ".damaged", &error)) {
      Log::Error("{} cannot be kept aside: {}", journal.string(), error.message());
    }
    return;
  }
  for (const FileBytes& file : *commit) {
    if (!Replace(folder / file.name, file.bytes, error, failed)) {
      // The journal stays, for the next start.
      Log::Error("A commit that was cut short cannot be completed in {}: {}: {}", folder.string(), failed,
                 error.message());
      return;
    }
  }
  Log::Info("Completed a commit of {} files that was cut short.", commit->size());
  if (!RemoveFile(journal, &error)) Log::Warning("{} cannot be removed: {}", journal.string(), error.message());
}

}  // namespace

bool ReplaceStoredFile(const std::filesystem::path& path, std::string_view bytes, std::string* why) {
  std::error_code error;
  std::string failed;
  if (Replace(path, bytes, error, failed)) return true;
  if (why) *why = failed + ": " + error.message();
  return false;
}

struct StoredFiles::State : std::enable_shared_from_this<State> {
  struct Document {
    std::string name;
    Snapshot snapshot;
    /// The bytes of its last commit, when that is known to be on the disk or on its way there.
    std::optional<std::string> committed;
  };

  /// Put back what a write that never ran would have written, so that the next commit writes it.
  class Turn {
   public:
    Turn(std::shared_ptr<State> state, Commit commit) : state(std::move(state)), commit(std::move(commit)) {}
    Turn(const Turn&) = delete;
    ~Turn() {
      if (!done) state->Finish(commit, false, /*silent=*/true);
    }
    void Run() {
      done = true;
      state->Finish(commit, state->Write(commit), false);
    }

   private:
    std::shared_ptr<State> state;
    Commit commit;
    bool done = false;
  };

  explicit State(std::filesystem::path folder) : folder(std::move(folder)) {}

  /// Snapshots every file and keeps those that differ from their last commit. Under `mutex`.
  Commit Collect() {
    Commit commit;
    for (Document& document : documents) {
      std::optional<std::string> bytes = document.snapshot();
      if (!bytes || document.committed == bytes) continue;
      document.committed = bytes;
      commit.push_back({document.name, std::move(*bytes)});
    }
    return commit;
  }

  bool Write(const Commit& commit) const {
    std::error_code error;
    std::string failed;
    const std::filesystem::path journal = folder / kJournalName;
    bool written =
        commit.size() < 2 ? DropJournal(journal, error, failed) : Replace(journal, Encode(commit), error, failed);
    // The journal went to the disk, and a start completes the commit from it; the files need only the system's copy
    // of their bytes, which outlives the process, and a journaling file system writes it out before the renames that
    // point to it. One sync a commit, rather than one for each file besides.
    const Durability files = commit.size() < 2 ? Durability::kDisk : Durability::kSystem;
    for (std::size_t i = 0; written && i < commit.size(); ++i) {
      written = Replace(folder / commit[i].name, commit[i].bytes, error, failed, files);
    }
    // A journal that stays holds what is on the disk now, and completing it at the next start changes nothing; the
    // next commit goes only once it is gone or replaced.
    if (written && commit.size() >= 2 && !RemoveFile(journal, &error)) {
      Log::Warning("{} cannot be removed: {}", journal.string(), error.message());
    }
    if (!written) {
      std::string names;
      for (const FileBytes& file : commit) names += (names.empty() ? "" : ", ") + file.name;
      Log::Error("Could not write {}: {}: {}", names, failed, error.message());
    }
    return written;
  }

  void Finish(const Commit& commit, bool written, bool silent) {
    {
      const std::lock_guard lock(mutex);
      writing = false;
      failed = !written && !silent;
      if (written) retrySeconds = kRetrySeconds;
      if (!written) {
        for (const FileBytes& file : commit) Forget(file.name);
        changed = urgent = true;
        if (!silent) {
          retryAt = Clock::RealTime() + retrySeconds;
          retrySeconds = std::min(2 * retrySeconds, kMostRetrySeconds);
        }
      }
    }
    settled.notify_all();
  }

  void Forget(std::string_view name) {
    for (Document& document : documents) {
      if (document.name == name) document.committed.reset();
    }
  }

  void Hand(Commit commit) {
    writing = true;
    const auto turn = std::make_shared<Turn>(shared_from_this(), std::move(commit));
    RunOnPool([turn] { turn->Run(); });
  }

  const std::filesystem::path folder;
  /// Taken before the snapshots' own locks; never held while the disk works.
  std::mutex mutex;
  std::condition_variable settled;
  std::vector<Document> documents;
  bool writing = false;
  bool failed = false;
  double retryAt = 0;
  double retrySeconds = kRetrySeconds;
  /// Set without `mutex`, since `Changed` may come from under a snapshot's own lock.
  std::atomic<bool> changed = false;
  std::atomic<bool> urgent = false;
  /// When a frame first saw `changed`. Main thread.
  std::optional<double> changedSince;
};

StoredFiles::StoredFiles(std::filesystem::path folder) {
  Recover(folder);
  state = std::make_shared<State>(std::move(folder));
  Application::OnPersist().Subscribe(&owner, [this] { CommitAndWait(); });
}

StoredFiles::~StoredFiles() {
  if (state->changed.load()) CommitAndWait();
}

void StoredFiles::Add(std::string name, Snapshot snapshot) {
  const std::lock_guard lock(state->mutex);
  state->documents.push_back({std::move(name), std::move(snapshot), std::nullopt});
}

void StoredFiles::Remove(std::string_view name) {
  if (state->changed.load()) CommitAndWait();
  const std::lock_guard lock(state->mutex);
  std::erase_if(state->documents, [name](const State::Document& document) { return document.name == name; });
}

void StoredFiles::Changed(bool thisFrame) {
  state->changed = true;
  if (thisFrame) state->urgent = true;
}

void StoredFiles::CommitChanges() {
  if (!state->changed.load()) return;
  const double now = Clock::RealTime();
  if (!state->changedSince) state->changedSince = now;
  if (!state->urgent.load() && now < *state->changedSince + kPatienceSeconds) return;
  const std::lock_guard lock(state->mutex);
  if (state->writing || now < state->retryAt) return;
  state->changed = state->urgent = false;
  state->changedSince.reset();
  Commit commit = state->Collect();
  if (!commit.empty()) state->Hand(std::move(commit));
}

bool StoredFiles::CommitAndWait() {
  std::unique_lock lock(state->mutex);
  state->settled.wait(lock, [this] { return !state->writing; });
  state->changed = state->urgent = false;
  state->changedSince.reset();
  const Commit commit = state->Collect();
  if (commit.empty()) return !state->failed;
  state->writing = true;
  lock.unlock();
  const bool written = state->Write(commit);
  state->Finish(commit, written, false);
  return written;
}

}  // namespace engine
