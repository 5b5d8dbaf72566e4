/*
 * Keeps analytics requests until they are sent, as one line of text each in numbered files, and in
 * memory while the disk refuses them. New requests join the `waiting` queue, and WriteWaiting
 * moves them in order to the current file. On disk a line is free, held by a taker, or removed;
 * Take hands out free ones as held, and the taker then settles each with Remove or Release. An id
 * leads either to the queue or, through `located`, to a file and its line. The entry points lock
 * the mutex and the helpers rely on that, while `waitingCount` repeats the queue's length for
 * checks made without the lock.
 */
#include "sdk/analytics/delivery/failed_request_storage.h"

#include <algorithm>

#include "sdk/analytics/delivery/record_lines.h"
#include "sdk/foundation/files/file_operation_exception.h"
#include "sdk/foundation/logging/logger_factory.h"

namespace sdk::analytics {
namespace {

// Call it inside a catch block: elsewhere std::current_exception gives null, and there is no
// failure to describe.
std::string CurrentFailure() {
  const ExceptionInfo failure = ExceptionInfo::Of(std::current_exception());
  return fmt::format("{} {}", failure.ShortName(), failure.message);
}

}  // namespace

// At least one request for each file: with 0, WriteWaiting would write zero lines at a time and
// its loop would never end.
FailedRequestStorage::FailedRequestStorage(std::shared_ptr<IFileSystem> fileSystem, std::string storageDirectory,
                                           int requestsPerFile)
    : _fileSystem(std::move(fileSystem)),
      _storageDirectory(std::move(storageDirectory)),
      StorageFileSize(std::max(requestsPerFile, 1)),
      _logger(LoggerFactory::Create("Pelko.Sdk.Analytics.PelkoAnalytics.FailedRequestStorage")) {}

// The request starts as held, so Take passes it over while the caller works with it, until the
// caller gives the id to Remove or Release. The text is made before the lock, so that other
// threads do not wait for it.
StoredId FailedRequestStorage::Keep(const Request& request) {
  std::string line = request.SerializeForStorage();
  const std::lock_guard lock(mutex);
  const StoredId id = ++lastId;
  std::vector<Waiting> added;
  added.push_back({id, std::move(line), request.Events.size(), /*held=*/true});
  Store(std::move(added), /*keepRefused=*/true);
  return id;
}

bool FailedRequestStorage::WriteMany(std::span<const Request> requests, bool keepRefused) {
  std::vector<Waiting> added;
  for (const Request& request : requests) added.push_back({0, request.SerializeForStorage(), request.Events.size()});
  const std::lock_guard lock(mutex);
  // Ids are given under the lock and without gaps, which Store needs to tell the new requests from
  // the older ones.
  for (Waiting& request : added) request.id = ++lastId;
  return Store(std::move(added), keepRefused);
}

bool FailedRequestStorage::Store(std::vector<Waiting> added, bool keepRefused) {
  // With lastId at 12 and three requests added, the new ids are 10, 11 and 12, so first is 10.
  // With none added it is lastId + 1, which matches nothing.
  const StoredId first = lastId - added.size() + 1;
  waiting.insert(waiting.end(), std::make_move_iterator(added.begin()), std::make_move_iterator(added.end()));
  // Those that wait already go first, so that the order holds.
  const bool written = WriteWaiting();
  const auto isAdded = [first](const Waiting& request) { return request.id >= first; };
  // A write can stop halfway: of four new requests, two may be in a full file and two still wait,
  // which makes refused 2. Without keepRefused those two are dropped, but older ones stay in the
  // queue.
  const auto refused = static_cast<std::size_t>(std::ranges::count_if(waiting, isAdded));
  if (!written && !keepRefused) std::erase_if(waiting, isAdded);
  if (!written && keepRefused && refused > 0) KeepInMemory(refused);
  waitingCount = waiting.size();
  return refused == 0;
}

void FailedRequestStorage::KeepInMemory(std::size_t refused) {
  // Bounds the memory that a disk which stays full takes: the oldest go first, as a later start would lose them too.
  constexpr std::size_t kMostKept = 500;
  std::size_t events = 0;
  for (; waiting.size() > kMostKept; waiting.pop_front()) events += waiting.front().events;
  if (events > 0) _logger->LogError("Batches with {0} event(s) permanently lost: the disk refuses them.", events);
  _logger->LogWarning("The disk refused {0} batch(es): {1} wait in memory, to be written or sent later.", refused,
                      waiting.size());
}

// Returns the events and then the batches that are held on disk. The lock is tried first, so that
// the warning is logged before a wait that the session may not outlive.
std::pair<std::size_t, std::size_t> FailedRequestStorage::WriteManySync() {
  std::unique_lock lock(mutex, std::try_to_lock);
  if (!lock) {
    if (const std::size_t unwritten = waitingCount; unwritten > 0) {
      _logger->LogError("Semaphore is busy, if the session terminates {0} batches will be lost.", unwritten);
    }
    lock.lock();
  }
  if (!WriteWaiting()) {
    _logger->LogError("File writer failed to open, if the session terminates {0} batches will be lost.",
                      waiting.size());
  }
  waitingCount = waiting.size();
  std::pair<std::size_t, std::size_t> held;
  for (const auto& [path, file] : files) {
    for (const Line& line : file.lines) {
      if (line.state != State::Held) continue;
      held.first += line.events;
      ++held.second;
    }
  }
  return held;
}

void FailedRequestStorage::WriteWaitingAgain() {
  // Checked without the lock, so that a call with nothing waiting costs no contention.
  if (waitingCount == 0) return;
  const std::lock_guard lock(mutex);
  WriteWaiting();
  waitingCount = waiting.size();
}

bool FailedRequestStorage::WriteWaiting() {
  while (!waiting.empty()) {
    const std::string path = WriterPath();
    StoredFile& file = files[path];
    // With 10 requests for each file, 7 written and 8 waiting, this turn writes 3 and the next
    // puts 5 in a new file.
    const auto count = std::min(waiting.size(), static_cast<std::size_t>(StorageFileSize - file.written));
    if (!WriteTo(path, file, count)) return false;
  }
  return true;
}

// Requests leave the queue after the disk has taken the text, so a failure leaves them there in
// their old order.
bool FailedRequestStorage::WriteTo(const std::string& path, StoredFile& file, std::size_t count) {
  std::string added;
  for (std::size_t i = 0; i < count; ++i) (added += waiting[i].line) += '\n';
  try {
    // A failed append may have left part of a line. Appending after it would join the next request
    // to that remnant, so the file is rewritten from its known lines first.
    if (file.mayBeCut) {
      Rewrite(path, file, added);
    } else {
      _currentFileWriter.Append(*_fileSystem, path, added);
    }
  } catch (const std::exception&) {
    // Once for each spell of refusals: a batch is written every few seconds.
    if (!std::exchange(refusing, true))
      _logger->LogError("Exception while writing request to disk. " + CurrentFailure());
    file.mayBeCut = true;
    // A file that holds nothing else need not be left with a cut line.
    if (file.lines.empty()) _fileSystem->DeleteFile(path);
    return false;
  }
  for (std::size_t i = 0; i < count; ++i) {
    Waiting request = std::move(waiting.front());
    waiting.pop_front();
    // Entries are pushed in the order of the text, since the index in `lines` is the line's index
    // in the file; Rewrite and TakeFrom depend on it.
    file.lines.push_back({request.id, request.events, request.held ? State::Held : State::Free});
    located[request.id] = path;
  }
  file.written += static_cast<int>(count);
  refusing = false;
  return true;
}

// Leaves out removed lines, and whatever follows the known ones, such as a cut line. `written` is
// not lowered, so compacting a file gives it no new room.
void FailedRequestStorage::Rewrite(const std::string& path, StoredFile& file, const std::string& added) {
  _currentFileWriter.LetGo(path);
  std::string text;
  std::vector<Line> kept;
  if (!file.lines.empty()) {
    const std::optional<std::vector<std::string>> lines = RecordLines::Read(*_fileSystem, path);
    // Fewer lines than known means that indexes no longer fit. Throwing leaves the file as it is,
    // and both callers catch it.
    if (!lines || lines->size() < file.lines.size()) {
      throw FileOperationException(path, std::make_error_code(std::errc::no_such_file_or_directory));
    }
    for (std::size_t index = 0; index < file.lines.size(); ++index) {
      if (file.lines[index].state == State::Removed) continue;
      text += (*lines)[index] + '\n';
      kept.push_back(file.lines[index]);
    }
  }
  text += added;
  RecordLines::Replace(*_fileSystem, path, text);
  // Changed after the replacement succeeded: if that throws, the old entries still describe the
  // old file.
  file.lines = std::move(kept);
  file.mayBeCut = false;
}

// Stays with the current file while it has room, then takes the lowest number that is neither
// known nor on disk. The files are listed first, so that those of earlier launches are known.
std::string FailedRequestStorage::WriterPath() {
  if (const auto writer = files.find(writerPath); writer != files.end() && writer->second.written < StorageFileSize) {
    return writerPath;
  }
  ListFiles();
  int number = 0;
  do {
    writerPath = fmt::format("{}/requests_{}.json", _storageDirectory, ++number);
  } while (files.contains(writerPath) || _fileSystem->FileExists(writerPath));
  // Its lines are tracked as they are written, so Take uses those entries instead of parsing the
  // file as one from an earlier launch.
  files[writerPath].read = true;
  return writerPath;
}

// A request still in memory is simply dropped from the queue. One on disk is just marked, and its
// text stays in the file until CompactIfWorthIt rewrites or deletes it.
void FailedRequestStorage::Remove(StoredId id) {
  const std::lock_guard lock(mutex);
  if (std::erase_if(waiting, [id](const Waiting& request) { return request.id == id; }) > 0) {
    waitingCount = waiting.size();
    return;
  }
  auto file = files.end();
  if (Line* line = Find(id, file)) {
    line->state = State::Removed;
    located.erase(id);
    CompactIfWorthIt(file);
  }
}

// True means that the request is on disk; false means that it still waits in memory or that the id
// is unknown.
bool FailedRequestStorage::Release(StoredId id) {
  const std::lock_guard lock(mutex);
  const auto isIt = [id](const Waiting& request) { return request.id == id; };
  if (const auto request = std::ranges::find_if(waiting, isIt); request != waiting.end()) {
    // Cleared before the write, so that WriteTo records the line as free.
    request->held = false;
    WriteWaiting();
    waitingCount = waiting.size();
    return std::ranges::none_of(waiting, isIt);
  }
  auto file = files.end();
  Line* line = Find(id, file);
  if (!line) return false;
  if (line->state == State::Held) line->state = State::Free;
  // This may clear the file's entries, so `line` must not be used after it.
  ForgetIfWaiting(file);
  return true;
}

// Saves memory for a full file whose lines are all free: it goes back to unread, and a later Take
// parses it anew under new ids. A removed line rules this out, because parsing would bring it
// back.
void FailedRequestStorage::ForgetIfWaiting(std::map<std::string, StoredFile>::iterator file) {
  StoredFile& stored = file->second;
  if (stored.written < StorageFileSize || stored.mayBeCut ||
      !std::ranges::all_of(stored.lines, [](const Line& line) { return line.state == State::Free; })) {
    return;
  }
  for (const Line& line : stored.lines) located.erase(line.id);
  stored.lines.clear();
  stored.read = false;
}

bool FailedRequestStorage::IsSafe(StoredId id) {
  const std::lock_guard lock(mutex);
  return std::ranges::none_of(waiting, [id](const Waiting& request) { return request.id == id; });
}

// `file` means something only when the result is not null. The pointer goes into the file's vector
// and lasts until those entries change.
FailedRequestStorage::Line* FailedRequestStorage::Find(StoredId id, std::map<std::string, StoredFile>::iterator& file) {
  const auto location = located.find(id);
  if (location == located.end()) return nullptr;
  file = files.find(location->second);
  if (file == files.end()) return nullptr;
  const auto line = std::ranges::find(file->second.lines, id, &Line::id);
  return line == file->second.lines.end() ? nullptr : &*line;
}

// Rewrites once removed lines outnumber the kept ones: of 10 lines, 5 removed leave the file alone
// and 6 removed compact it. The file's entry may be erased here, so callers must not use the
// iterator afterwards.
void FailedRequestStorage::CompactIfWorthIt(std::map<std::string, StoredFile>::iterator file) {
  const auto kept = static_cast<std::size_t>(
      std::ranges::count_if(file->second.lines, [](const Line& line) { return line.state != State::Removed; }));
  const std::string& path = file->first;
  if (kept == 0) {
    if (path == writerPath) writerPath.clear();
    _currentFileWriter.LetGo(path);
    if (_fileSystem->DeleteFile(path)) {
      files.erase(file);
    } else {
      _logger->LogWarning("Failed to delete corrupted cache file at {}: it is skipped until the next launch", path);
      // Counted as full, so that nothing is appended to it; its lines are all removed, so Take
      // finds nothing in it either.
      file->second.written = StorageFileSize;
    }
  } else if (file->second.lines.size() - kept > kept) {
    try {
      Rewrite(path, file->second, "");
    } catch (const std::exception&) {
      // It keeps its removed lines, which a later start sends again, until a later removal compacts it.
      _logger->LogWarning("Cannot compact {}: {}", path, CurrentFailure());
    }
  }
}

void FailedRequestStorage::Forget(std::map<std::string, StoredFile>::iterator file) {
  // The ids go first, while the entries that list them still exist.
  for (const Line& line : file->second.lines) located.erase(line.id);
  if (file->first == writerPath) writerPath.clear();
  files.erase(file);
}

void FailedRequestStorage::ListFiles() {
  // The directory is read once; files made after that enter the map through WriterPath.
  if (std::exchange(listed, true)) return;
  for (const std::string& path : _fileSystem->EnumerateFiles(_storageDirectory, TargetDirectory::None, {"*.json"})) {
    files.try_emplace(path);
  }
}

// Files come before memory, and one call returns requests from one source, so a batch is never
// larger than what one file or one round of the queue yields.
std::vector<StoredRequest> FailedRequestStorage::Take() {
  const std::lock_guard lock(mutex);
  ListFiles();
  // Each turn takes the file's free lines, or settles them as damaged, or forgets a file that is gone.
  while (const auto file = GetStorageFilePathForReading()) {
    if (std::vector<StoredRequest> taken = TakeFrom(*file); !taken.empty()) return taken;
  }
  std::vector<StoredRequest> taken;
  for (Waiting& waits : waiting) {
    if (waits.held || std::ssize(taken) >= StorageFileSize) continue;
    std::string error;
    // Its own line, which reads back unless the memory is damaged.
    if (std::optional<Request> request = Request::Deserialize(waits.line, error)) {
      // It stays in the queue, so it can still reach the disk while its taker has it, and is then
      // recorded as held.
      waits.held = true;
      taken.push_back({waits.id, std::move(*request)});
    } else {
      _logger->LogError("Error while deserializing event from cache: {0}", error);
    }
  }
  return taken;
}

std::optional<std::map<std::string, FailedRequestStorage::StoredFile>::iterator>
FailedRequestStorage::GetStorageFilePathForReading() {
  // The map is sorted by path as text, so requests_10.json comes before requests_2.json: files are
  // not taken strictly by number.
  const auto file = std::ranges::find_if(files, [](const auto& entry) {
    return !entry.second.read ||
           std::ranges::any_of(entry.second.lines, [](const Line& line) { return line.state == State::Free; });
  });
  if (file == files.end()) return std::nullopt;
  return file;
}

std::vector<StoredRequest> FailedRequestStorage::TakeFrom(std::map<std::string, StoredFile>::iterator file) {
  StoredFile& stored = file->second;
  const std::string path = file->first;
  std::optional<std::vector<std::string>> lines;
  try {
    lines = RecordLines::Read(*_fileSystem, path);
  } catch (const FileOperationException&) {
    _logger->LogError("Failed to read Pelko Analytics storage file", std::current_exception());
  }
  if (!lines) {
    // A file that is gone or unreadable is dropped with its ids, or Take would pick it again in
    // its next turn.
    Forget(file);
    return {};
  }

  std::vector<StoredRequest> taken;
  if (!stored.read) {
    // A file of an earlier launch: no line of it is held, and nothing is added to it.
    RecordLines::Parsed<Request> parsed = RecordLines::ParseLines<Request>(
        *lines, StorageFileSize,
        [](const std::string& line, std::string& error) { return Request::Deserialize(line, error); });
    Report(path, parsed);
    if (parsed.records.empty()) {
      // One of which no line can be read may come from a later version: it is kept for one, out of the queue.
      if (parsed.unreadable > 0) {
        _fileSystem->SetAside(path);
      } else {
        _fileSystem->DeleteFile(path);
      }
      Forget(file);
      return {};
    }
    stored.read = true;
    // Counts as full whatever its length, so the writer never picks it.
    stored.written = StorageFileSize;
    // One entry for each line, readable or not, so that indexes match the file; the loop then
    // fills in those that parsed.
    stored.lines.assign(lines->size(), Line{});
    for (auto& [index, request] : parsed.records) {
      // Ids are not part of the stored text, so a line from an earlier launch gets a new one.
      const StoredId id = ++lastId;
      stored.lines[index] = {id, request.Events.size(), State::Held};
      located[id] = path;
      taken.push_back({id, std::move(request)});
    }
  } else {
    bool damaged = false;
    for (std::size_t index = 0; index < stored.lines.size(); ++index) {
      Line& line = stored.lines[index];
      if (line.state != State::Free) continue;
      std::string error;
      std::optional<Request> request =
          index < lines->size() ? Request::Deserialize((*lines)[index], error) : std::nullopt;
      if (!request) {
        _logger->LogError("Error while deserializing event from cache: {0}", error);
        line.state = State::Removed;
        located.erase(line.id);
        damaged = true;
        continue;
      }
      line.state = State::Held;
      taken.push_back({line.id, std::move(*request)});
    }
    // Done after the loop, because compacting can replace or erase the entries that the loop walks
    // through.
    if (damaged) CompactIfWorthIt(file);
  }
  return taken;
}

void FailedRequestStorage::Report(const std::string& path, const RecordLines::Parsed<Request>& parsed) const {
  // Unreadable lines are told once for the file, not line by line.
  if (parsed.unreadable == 1) _logger->LogError("Error while deserializing event from cache: {0}", parsed.firstError);
  if (parsed.unreadable > 1) {
    // With 4 unreadable lines the message shows the first error and "3 more".
    _logger->LogError("Error while deserializing event from cache: {0} (and {1} more lines of {2})", parsed.firstError,
                      parsed.unreadable - 1, path);
  }
  if (parsed.surplus > 0) {
    _logger->LogWarning("{0} holds {1} lines beyond the {2} that a file of requests has: they are left out.", path,
                        parsed.surplus, StorageFileSize);
  }
}

// Gives back the request handed out last and those still buffered, so that another reader can take
// them. An id that was removed is not found, and its release does nothing.
FailedRequestStorageFileReader::~FailedRequestStorageFileReader() {
  if (handedOut) storage.Release(*handedOut);
  for (const StoredRequest& request : _failedRequestsBuffer) storage.Release(request.id);
}

std::optional<StoredRequest> FailedRequestStorageFileReader::Next() {
  // One that its taker has not settled is let go, to be taken again later.
  if (handedOut) storage.Release(*std::exchange(handedOut, std::nullopt));
  if (_failedRequestsBuffer.empty()) {
    std::vector<StoredRequest> taken = storage.Take();
    _failedRequestsBuffer.assign(std::make_move_iterator(taken.begin()), std::make_move_iterator(taken.end()));
  }
  if (_failedRequestsBuffer.empty()) return std::nullopt;
  StoredRequest next = std::move(_failedRequestsBuffer.front());
  _failedRequestsBuffer.pop_front();
  // Just the latest id is remembered, so a taker has to settle each request before it asks for the
  // next.
  handedOut = next.id;
  return next;
}

}  // namespace sdk::analytics
