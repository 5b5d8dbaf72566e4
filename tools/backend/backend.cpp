#include "tools/backend/backend.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/data/files.h"
#include "tools/backend/live_ops_answers.h"

namespace backend {
namespace {

using namespace std::chrono_literals;
using engine::Json;
using httplib::Request;
using httplib::Response;
namespace fs = std::filesystem;

constexpr char kLoopback[] = "127.0.0.1";
constexpr char kOverridesPath[] = "/overrides.bin";

// The path of each upload endpoint and the file in the upload folder that collects its bodies.
constexpr std::pair<const char*, const char*> kUploadFiles[] = {
    {"/api/v1/appevents", "analytics.jsonl"}, {"/appevent", "analytics-legacy.jsonl"},
    {"/logs/v1/singles", "logs.jsonl"},       {"/v1/metrics", "otlp-metrics.jsonl"},
    {"/v1/logs", "otlp-logs.jsonl"},          {"/v1/traces", "otlp-traces.jsonl"},
};

void SendJson(Response& response, const Json& body, int status = 200) {
  response.status = status;
  response.set_content(engine::DumpJson(body), "application/json");
}

void SendError(Response& response, int status, const std::string& message) {
  SendJson(response, {{"status", "error"}, {"message", message}}, status);
}

}  // namespace

class Backend::Server {
 public:
  Server(fs::path settingsFile, fs::path uploadFolder, int port)
      : settingsFile(std::move(settingsFile)), uploadFolder(std::move(uploadFolder)) {
    // Throws if the file cannot be read, so a running server has settings to fall back on.
    lastGood = ReadSettings();
    http.set_payload_max_length(kMaxUploadFileSize);
    http.set_keep_alive_max_count(1);
    http.set_tcp_nodelay(true);
    http.Post("/api/v4/config", RouteWithBody(std::bind_front(&Server::AnswerConfig, this)));
    http.Get(kOverridesPath, Route(&Server::AnswerOverrides));
    for (const auto& [path, file] : kUploadFiles) {
      http.Post(path, RouteWithBody(std::bind_front(&Server::Store, this, file)));
    }

    // Port 0 takes any free port. Both ways of binding report failure as a negative port, which is
    // checked once below.
    if (port == 0) {
      port = http.bind_to_any_port(kLoopback);
    } else if (!http.bind_to_port(kLoopback, port)) {
      port = -1;
    }
    if (port < 0) throw std::runtime_error("the port is taken");
    url = fmt::format("http://{}:{}", kLoopback, port);
    // Routes and `url` are complete before the thread starts, so the handlers can read them
    // without a lock.
    thread = std::thread([this] { http.listen_after_bind(); });
    // A stop that comes before the server runs would be lost.
    while (!http.is_running()) std::this_thread::yield();
  }

  // Waking the held requests spares the join a wait of up to a minute for a silent one. A hold
  // that begins after this point returns at once, because `stopping` is already set.
  ~Server() {
    {
      const std::lock_guard lock(mutex);
      stopping = true;
    }
    stopped.notify_all();
    http.stop();
    thread.join();
  }

  std::string url;

 private:
  /// Given the request's body, decompressed.
  using Answer = std::function<void(const Settings&, const std::string& body, Response&)>;

  httplib::Server::Handler Route(Answer answer) {
    return [this, answer](const Request&, Response& response) { Respond(answer, {}, response); };
  }

  // The content reader hands over the body in pieces, which lets `ReadBody` stop in the middle of
  // it.
  httplib::Server::HandlerWithContentReader RouteWithBody(Answer answer) {
    return [this, answer](const Request&, Response& response, const httplib::ContentReader& reader) {
      const std::optional<std::string> body = ReadBody(reader);
      if (!body) return SendError(response, 413, "too large");
      Respond(answer, *body, response);
    };
  }

  /// Counts the bytes as they are inflated, so that a small compressed body cannot take the memory of the machine.
  static std::optional<std::string> ReadBody(const httplib::ContentReader& reader) {
    std::string body;
    bool tooLarge = false;
    reader([&](const char* bytes, std::size_t size) {
      // The body never exceeds the limit, so the subtraction cannot wrap around. With a limit of
      // 10 and 8 bytes held, a piece of 2 still fits and a piece of 3 is refused. Returning false
      // stops the reader.
      tooLarge = size > kMaxUploadFileSize - body.size();
      if (!tooLarge) body.append(bytes, size);
      return !tooLarge;
    });
    if (tooLarge) return std::nullopt;
    return body;
  }

  // Silent and slow requests are answered as usual once their hold is over. A wrong digest is no
  // matter for this method; `AnswerConfig` deals with it. An exception from the answer, such as
  // for a malformed body, becomes a 400 with its message.
  void Respond(const Answer& answer, const std::string& body, Response& response) {
    Settings settings = CurrentSettings();
    if (settings.fault == Fault::kSilent) Hold(1min);
    if (settings.fault == Fault::kSlow) Hold(1s);
    if (settings.fault == Fault::kServerError) return SendError(response, 500, "told to fail");
    if (settings.fault == Fault::kGarbage) return response.set_content("<html>\xFF", "application/json");
    try {
      answer(settings, body, response);
    } catch (const std::exception& failure) {
      SendError(response, 400, failure.what());
    }
  }

  Settings ReadSettings() const {
    const std::optional<std::string> text = engine::ReadFile(settingsFile);
    if (!text) throw std::runtime_error("the settings cannot be read");
    // The placeholder is replaced in the text before parsing, so it may stand anywhere in the
    // file, as in "$BACKEND/overrides.bin".
    return Settings::Parse(engine::ReplaceAll(*text, "$BACKEND", url));
  }

  /// While the file is being edited and does not parse, the last good settings stand.
  Settings CurrentSettings() {
    const std::lock_guard lock(mutex);
    try {
      lastGood = ReadSettings();
    } catch (const std::runtime_error& failure) {
      engine::Log::Warning("{}: {}", settingsFile.string(), failure.what());
    }
    // A copy, so that the fault drawn below holds for this request alone and `lastGood` stays
    // flaky for the next draw.
    Settings settings = lastGood;
    if (settings.fault == Fault::kFlaky) {
      constexpr int kLastFault = static_cast<int>(Fault::kWrongDigest);
      const bool fails = random.Range(0, 2) == 0;
      // The cast needs the faults that can be drawn to be numbered from 1 to `kWrongDigest`
      // without gaps.
      settings.fault = fails ? static_cast<Fault>(random.Range(1, kLastFault + 1)) : Fault::kNone;
    }
    return settings;
  }

  void Hold(std::chrono::seconds duration) {
    std::unique_lock lock(mutex);
    // The wait releases the mutex, so other requests go on while this one is held.
    stopped.wait_for(lock, duration, [this] { return stopping; });
  }

  void AnswerConfig(const Settings& settings, const std::string& body, Response& response) const {
    using namespace sdk::liveops;
    const auto question = ReadDocument<PostConfigRequestBody>(ParseDocument(body));
    LiveOpsConfigResponse answer = AnswerConfigRequest(settings, question, url + kOverridesPath);
    // The address stays right, so the client can download the file and then finds that the digest
    // does not match.
    if (settings.fault == Fault::kWrongDigest) answer.SegmentationFile = {url + kOverridesPath, std::string(32, '0')};
    SendJson(response, engine::ToJson(answer, {.omitNulls = true}));
  }

  static void AnswerOverrides(const Settings& settings, const std::string&, Response& response) {
    response.set_content(BuildOverridesFile(settings), "application/octet-stream");
  }

  void Store(const char* name, const Settings&, const std::string& body, Response& response) {
    // If the body does not parse, the exception leaves here before any file is touched.
    const std::string line = engine::DumpJson(sdk::liveops::ParseDocument(body)) + '\n';
    // Checked again because the text written out, with its line end, can be longer than the body
    // that passed `ReadBody`.
    if (line.size() > kMaxUploadFileSize) return SendError(response, 413, "too large");
    const fs::path file = uploadFolder / name;
    // Makes the size check, the renaming and the append one step, so that parallel uploads cannot
    // come between them.
    const std::lock_guard lock(mutex);
    std::error_code error;
    // A file that does not exist yet sets `error` and skips the renaming. With a limit of 10, a
    // file of 8 bytes and a line of 3, the file becomes ".old", replacing an earlier one, and the
    // line starts a new file.
    if (const auto size = fs::file_size(file, error); !error && size + line.size() > kMaxUploadFileSize) {
      fs::rename(file, file.string() + ".old", error);
    }
    if (!engine::AppendToFile(file, line)) return SendError(response, 507, "the upload cannot be stored");
    SendJson(response, Json::object());
  }

  const fs::path settingsFile;
  const fs::path uploadFolder;
  httplib::Server http;
  std::thread thread;

  std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  Settings lastGood;
  engine::RandomGenerator random;
};

Backend::Backend(fs::path settingsFile, fs::path uploadFolder, int port)
    : server(std::make_unique<Server>(std::move(settingsFile), std::move(uploadFolder), port)) {}

Backend::~Backend() = default;

const std::string& Backend::Url() const { return server->url; }

}  // namespace backend
