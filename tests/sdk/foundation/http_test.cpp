/*
 * Drives the SDK's HTTP client end to end against servers on the loopback interface. A test
 * scripts the server's replies, builds a request, runs it with Await or turns its error into a
 * value with FailureOf, and then compares what the server received, and often the log or the
 * metrics, with what was expected. Retry pauses are measured as gaps between the arrival times
 * that the server recorded. Sockets that refuse or never answer stand in for hosts that a request
 * must not reach or cannot finish with. The clock, log, device and data folder come from the
 * SdkTest base class, so a test changes them before it sends the request they affect.
 */
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <nlohmann/json.hpp>

#include "engine/core/tasks/tasks.h"
#include "engine/core/text.h"
#include "platform/desktop/desktop_device.h"
#include "sdk/foundation/http/http_request_builder.h"
#include "sdk/foundation/http/transport/dns_resolver.h"
#include "sdk/foundation/http/transport/http_client.h"
#include "sdk/foundation/logging/logger_factory.h"
#include "tests/support/sdk/loopback_server.h"
#include "tests/support/sdk/recorded_metrics.h"
#include "tests/support/sdk/sdk_test.h"

namespace sdk {
namespace {

using engine::TimeSpan;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using tests::LoopbackServer;
using tests::Reply;
using Cause = HttpRequestFailureCause;

// The defaults differ from what the replies carry, so a test can tell a member that was left alone
// from one that was read.
struct Score {
  static void Describe(engine::Type<Score>& type) {
    type.Field("Name", &Score::Name);
    type.Field("Points", &Score::Points);
  }

  std::string Name = "nobody";
  int Points = 0;
};

/// A loopback port that either refuses connections, or takes them and never reads.
class DeadPort {
 public:
  // The bound socket holds its port for the object's whole life. Without listen the system refuses
  // each connection to it; with listen the system completes the handshake by itself, so a caller
  // connects and then waits for an answer that never comes.
  explicit DeadPort(bool listens) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port is still zero here, which lets the system pick a free one. Only getsockname, called
    // after bind, tells which one it was.
    EXPECT_EQ(::bind(socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    ::getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size);
    if (listens) ::listen(socket, 8);
    port = ntohs(address.sin_port);
    url = fmt::format("http://127.0.0.1:{}/", port);
  }
  ~DeadPort() { ::close(socket); }

  /// Whether a connection waits to be taken.
  bool IsCalled() const {
    // A listening socket polls as readable while a connection is queued. The zero timeout returns
    // at once, and nothing is accepted, so asking does not change the answer.
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    return ::poll(&waiting, 1, 0) > 0;
  }

  /// The first line of the first connection, or "" when none comes within a second.
  std::string FirstLine() const {
    pollfd waiting{.fd = socket, .events = POLLIN, .revents = 0};
    if (::poll(&waiting, 1, 1000) <= 0) return "";
    // Takes the connection off the queue, so a later IsCalled no longer counts it. Closing it
    // below, with no reply sent, is what makes the caller's request fail.
    const int caller = ::accept(socket, nullptr, nullptr);
    std::string line(200, '\0');
    waiting = {.fd = caller, .events = POLLIN, .revents = 0};
    const ssize_t size = ::poll(&waiting, 1, 1000) > 0 ? ::read(caller, line.data(), line.size()) : 0;
    ::close(caller);
    // A failed read gives -1, which becomes an empty line instead of a huge size.
    line.resize(std::max<ssize_t>(size, 0));
    // With no line break in the text, find gives npos and substr returns all that was read. One
    // read of at most 200 bytes is made, so a longer first line would be cut.
    return line.substr(0, line.find("\r\n"));
  }

  std::string url;
  int port = 0;

 private:
  // Opened before the constructor's body runs, which binds it. The member hides the system call of
  // the same name, so the call needs its leading ::.
  int socket = ::socket(AF_INET, SOCK_STREAM, 0);
};

class Http : public tests::SdkTest {
 protected:
  // Returns the failure by value, so several of its properties can be checked after one run. Any
  // other exception type passes through and fails the test, as does the logic_error thrown when
  // the request succeeds. A finished task can be passed again and gives the same failure.
  template <class Result>
  HttpRequestExecutionException FailureOf(const engine::Task<Result>& task) {
    try {
      Await(task);
    } catch (const HttpRequestExecutionException& failure) {
      return failure;
    }
    throw std::logic_error("The request succeeded.");
  }

  // Takes the builder by value because Build uses it up: a named builder is copied and the
  // caller's own stays unbuilt.
  template <class Result>
  HttpRequestExecutionException FailureOf(RequestBuilder<Result> builder) {
    return FailureOf(builder.Build().ExecuteAsync());
  }

  RequestBuilder<HttpResponseMessage> Get() { return HttpRequestBuilder::GetRaw(server.Url("/file")); }

  /// Makes `port` the device's proxy, through which every host beyond this device is reached.
  void UseProxy(int port) {
    // A class local to a function cannot use the function's parameters, so the port is kept in a
    // member and set through the reference that Install returns. Until that assignment the proxy
    // port is 0.
    struct ProxiedDevice : platform::desktop::DesktopDevice {
      using DesktopDevice::DesktopDevice;
      std::optional<platform::ProxySetting> HttpProxy() const override { return {{"127.0.0.1", port}}; }
      int port = 0;
    };
    desktop->Install<platform::Device, ProxiedDevice>(dataFolder.Path(), desktop->Profile()).port = port;
  }

  static void ConfigureHandler(const std::string& client, HttpHandlerOptions options) {
    // The options are captured by value because the factory runs after this function has returned.
    // The configuration takes effect for requests that name the same client in UseHttpClient.
    const auto makeHandler = [options](const auto&) { return std::make_shared<DefaultHttpHandler>(options); };
    HttpClientFactory::Instance().Configure(client, {.HandlerFactory = makeHandler});
  }

  LoopbackServer server;
};

// One built request is run twice, which shows that executing it does not use it up, unlike a
// builder. In the reply, the null leaves Name at its default and the unknown member is ignored
// rather than refused.
TEST_F(Http, PostsJsonAndReadsTheReply) {
  server.AlwaysReply({.status = 201, .body = R"({"name": null, "Points": 7, "extra": 1})"});
  BasicHttpAuthentication credentials;
  credentials.Username = "user";
  credentials.Password = "pä:ss";
  const auto request = HttpRequestBuilder::Post<Score>(server.Url("/scores?v=1"))
                           .AddHeader("X-Key", "k")
                           .AddAuthorization(&credentials)
                           .SetJsonRequestBody(Score{"Ada", 3})
                           .Build();

  const HttpResponse<Score> reply = Await(request.ExecuteAsync());
  EXPECT_EQ(reply.StatusCode, 201);
  EXPECT_EQ(reply.Response.Name, "nobody");
  EXPECT_EQ(reply.Response.Points, 7);
  EXPECT_THAT(reply.ContentString, HasSubstr("extra"));

  Await(request.ExecuteAsync());
  ASSERT_EQ(server.Requests().size(), 2u);
  const tests::ReceivedRequest sent = server.Requests().back();
  EXPECT_EQ(sent.method + ' ' + sent.target, "POST /scores?v=1");
  EXPECT_EQ(sent.body, R"({"Name":"Ada","Points":3})");
  EXPECT_EQ(sent.Header("Content-Type"), "application/json; charset=utf-8");
  EXPECT_EQ(sent.Header("Accept"), "application/json;text/json");
  // The base64 of the UTF-8 bytes of "user:pä:ss", where ä takes two bytes. Only the first colon
  // separates name from password, so the password may hold more of them.
  EXPECT_EQ(sent.Header("Authorization"), "Basic dXNlcjpww6Q6c3M=");
  EXPECT_EQ(sent.Header("X-Key"), "k");
}

// Retries come on top of the first attempt, so two retries make three requests. The pauses are
// 3.25 and then 4.5 seconds, and the failure that is reported carries the last reply's status and
// content.
TEST_F(Http, RetriesServerErrorsAfterGrowingPauses) {
  server.AlwaysReply({.status = 503, .body = "busy"});
  const auto failure = FailureOf(Get().SetRetries(2));

  EXPECT_EQ(failure.Cause(), Cause::NonSuccessStatusCode);
  EXPECT_EQ(failure.AttemptsMade(), 3);
  EXPECT_EQ(failure.HttpResponseMessage()->Content, "busy");
  EXPECT_STREQ(failure.what(),
               "Network request failed: Response finished with status code other than 2xx. Status code: 503 "
               "(ServiceUnavailable)");
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 3u);
  EXPECT_NEAR(requests[1].time - requests[0].time, 3.25, 0.03);
  EXPECT_NEAR(requests[2].time - requests[1].time, 4.5, 0.03);
}

TEST_F(Http, RetriesAnAttemptThatTimesOut) {
  server.Enqueue({Reply::Silence(), {.body = "late"}});
  const auto request = Get().SetRetries(2).SetSingleRequestTimeout(TimeSpan::FromSeconds(5)).Build();

  EXPECT_EQ(Await(request.ExecuteAsync()).Content, "late");
  ASSERT_EQ(server.Requests().size(), 2u);
  // The second attempt starts when the first one's 5 second limit has run out and the first pause
  // of 3.25 seconds has passed: 8.25 seconds in all. The limit holds for each attempt, not for the
  // request as a whole.
  EXPECT_NEAR(server.Requests()[1].time - server.Requests()[0].time, 5 + 3.25, 0.05);
  EXPECT_THAT(log.Errors(), IsEmpty());
}

// Each case ends after a single attempt. The first six would be allowed more by a retry count of
// 3, except the one with -4, which shows that a negative count means no retries. A 408 from the
// server counts as a timeout just as a silent server does, but keeps its status.
TEST_F(Http, NamesTheCauseOfEachFailure) {
  const struct {
    Reply reply;
    int retries;
    Cause cause;
    int status;
    const char* detail;
  } cases[] = {
      {{.status = 404}, 3, Cause::NonSuccessStatusCode, 404, "404 (NotFound)"},
      {{.status = 408}, 3, Cause::Timeout, 408, "408 (RequestTimeout)"},
      {{.status = 500}, -4, Cause::NonSuccessStatusCode, 500, "500"},
      {{200, "<p>", "text/html"}, 3, Cause::UnsupportedResponsePayload, 200, "for content type 'text/html'"},
      {{200, "{"}, 3, Cause::UnsupportedResponsePayload, 0, "Payload deserialization error: "},
      {{200, R"({"Points": []})"}, 3, Cause::UnsupportedResponsePayload, 0, "Points"},
      {Reply::Silence(), 0, Cause::Timeout, 0, "Client side timeout."},
  };
  for (const auto& [reply, retries, cause, status, detail] : cases) {
    SCOPED_TRACE(detail);
    server.Enqueue({reply});
    const auto failure = FailureOf(HttpRequestBuilder::Post<Score>(server.Url()).SetRetries(retries));
    EXPECT_EQ(failure.Cause(), cause);
    EXPECT_EQ(failure.StatusCode(), status);
    EXPECT_EQ(failure.AttemptsMade(), 1);
    EXPECT_THAT(failure.what(), HasSubstr(detail));
  }
}

// Error messages may end up in a log, so bytes chosen by the server must not reach it raw. The
// cases put them in three places: a content type that is not UTF-8, a body with a cut-off
// character and control characters, and a JSON key whose escapes decode to control characters.
TEST_F(Http, FailuresQuoteTheServerOnlyEscaped) {
  const std::pair<Reply, const char*> cases[] = {
      {{200, "{}", "text/\xFF\xFE"}, "content type 'text/\\xFF\\xFE'"},
      {{200, "{\"Name\": \"\xC3\"\n\x1B\x07}"}, "\\x"},
      {{200, R"({"Points": {"\u0085\n": 1}})"}, "Points"},
  };
  for (const auto& [reply, quoted] : cases) {
    SCOPED_TRACE(quoted);
    server.Enqueue({reply});
    const std::string message = FailureOf(HttpRequestBuilder::Post<Score>(server.Url())).what();
    EXPECT_THAT(message, HasSubstr(quoted));
    std::string_view rest = message;
    // TakeCodePoint removes what it returns from the front of rest, which ends the loop. U+0085 is
    // a control character above ASCII, and U+FFFD is the usual replacement for malformed bytes, so
    // neither may appear.
    while (!rest.empty()) {
      const char32_t code = engine::TakeCodePoint(rest);
      EXPECT_TRUE(code >= ' ' && code != 0x7F && code != 0x85 && code != 0xFFFD) << static_cast<int>(code);
    }
  }
}

TEST_F(Http, FailsToConnectWhenRefusedOfflineOrUnset) {
  const DeadPort closed(/*listens=*/false);
  // A refused connection is worth another try: one retry gives two attempts.
  const auto refused = FailureOf(HttpRequestBuilder::GetRaw(closed.url).SetRetries(1));
  EXPECT_EQ(refused.Cause(), Cause::ConnectionError);
  EXPECT_EQ(refused.AttemptsMade(), 2);

  // With the endpoint unset, the request fails without the clock moving at all, so none of the
  // five retries' pauses took place. It leaves no trace in the log either.
  const double start = time->RealTime();
  const auto unset = FailureOf(HttpRequestBuilder::Post(platform::GetEndpoints().logs + "/ingest").SetRetries(5));
  EXPECT_EQ(unset.Cause(), Cause::ConnectionError);
  EXPECT_EQ(time->RealTime(), start);
  EXPECT_FALSE(log.Contains("ingest"));

  desktop->SetOnline(false);
  EXPECT_EQ(FailureOf(Get()).Cause(), Cause::ConnectionError);
  EXPECT_THAT(server.Requests(), IsEmpty());
}

// The same cancellation meets two states: the silent server leaves the attempt waiting for its
// reply, and the 500 leaves the request in the pause before its first retry. One second falls
// inside that pause, which lasts 3.25.
TEST_F(Http, CancelsAtOnceInFlightAndInAPause) {
  for (const Reply& reply : {Reply::Silence(), Reply{.status = 500}}) {
    server.Enqueue({reply});
    const engine::CancellationSource source;
    const auto task = Get().SetRetries(3).Build().ExecuteAsync(source.Token());
    RunSeconds(1);
    source.Cancel();
    // Lets the cancellation run its course, so that IsDone below tests that the task has ended
    // without any further wait for the server or the pause.
    Settle();

    ASSERT_TRUE(task.IsDone());
    EXPECT_EQ(FailureOf(task).Cause(), Cause::Cancellation);
    EXPECT_EQ(FailureOf(task).AttemptsMade(), 1);
  }
  EXPECT_EQ(server.Requests().size(), 2u);
}

// Attempts start at 0 and 3.25 seconds. The next would start after another 4.5, at 7.75, which is
// beyond the 5 second total, so the request ends as a timeout after two attempts even though nine
// retries were allowed and each reply was a 500.
TEST_F(Http, HonoursQueryParametersLookUpAndTotalTimeLimit) {
  server.AlwaysReply({.status = 500});
  const auto failure = FailureOf(RequestBuilder<HttpResponseMessage>({
      .Method = "GET",
      .Uri = Uri(server.Url("/find?old=1")),
      .QueryParams = {{"z", {"a b", "c&d"}}, {"a", {"1"}}},
      .Retries = 9,
      .DnsTimeout = TimeSpan::FromSeconds(1),
      .TotalTimeout = TimeSpan::FromSeconds(5),
  }));

  EXPECT_EQ(failure.Cause(), Cause::Timeout);
  EXPECT_EQ(failure.AttemptsMade(), 2);
  // QueryParams replace the query in the address, so old=1 is gone. Names keep the order given, a
  // name with two values is repeated, and the space and the ampersand are percent-encoded.
  EXPECT_EQ(server.Requests().at(0).target, "/find?z=a%20b&z=c%26d&a=1");
  EXPECT_THAT(Await(DnsResolver::SharedInstance().ResolveAsync("127.0.0.1")), ElementsAre("127.0.0.1"));
}

TEST_F(Http, CompressesBothWaysAndRecordsMetrics) {
  const auto metrics = tests::RecordedMetrics::Install();
  // A JSON string of 10,002 bytes with its quotes. A std::string is sent and returned as it
  // stands, without being quoted or parsed again, so the same text can be compared on both sides.
  const std::string text = '"' + std::string(10'000, 'a') + '"';
  server.Enqueue({Reply::Silence(),
                  {.body = GzipCompression().Compress(text),
                   .contentType = "application/octet-stream",
                   .headers = {{"Content-Encoding", "gzip"}}}});
  const auto request = HttpRequestBuilder::Post<std::string>(server.Url("/big"))
                           .SetJsonRequestBody(text)
                           .SetCompression<GzipCompression>()
                           .SetMetricsOptions({.CustomLabels = {{"source", "test"}}})
                           .SetSingleRequestTimeout(TimeSpan::FromSeconds(2))
                           .SetRetries(1)
                           .Build();

  EXPECT_EQ(Await(request.ExecuteAsync()).Response, text);
  const tests::ReceivedRequest sent = server.Requests().back();
  // The server hands out the body already unpacked, so compression shows only in the header and in
  // the Content-Length checked below.
  EXPECT_EQ(sent.body, text);
  EXPECT_EQ(sent.Header("Content-Encoding"), "gzip");
  EXPECT_EQ(sent.Header("Accept-Encoding"), "deflate, gzip");

  const auto sizes = metrics->Samples("sdk.http.request_size");
  // The request's size is recorded once although it was sent twice, and it is the compressed size.
  // The response time is recorded for each attempt, the first sample being the 2 seconds until the
  // timeout.
  ASSERT_EQ(sizes.size(), 1u);
  EXPECT_LT(sizes[0].value, 200);
  EXPECT_EQ(sizes[0].value, std::stod(sent.Header("Content-Length")));
  EXPECT_EQ(sizes[0].labels,
            (MetricLabels{{"hostname", "127.0.0.1"}, {"method", "POST"}, {"source", "test"}, {"path", "/big"}}));
  const auto times = metrics->Samples("sdk.http.response_time");
  ASSERT_EQ(times.size(), 2u);
  EXPECT_NEAR(times[0].value, 2, 0.03);
  EXPECT_THAT(times[0].labels, testing::Contains(MetricLabel("cause", "Timeout")));
  EXPECT_EQ(times[1].labels.back(), MetricLabel("status_code", 200));
  // Unlike the request's size, this is the size after unpacking.
  EXPECT_EQ(metrics->Samples("sdk.http.response_size").at(0).value, text.size());

  Await(Get().SetMetricsOptions({.SendMetrics = false}).Build().ExecuteAsync());
  // Still the two samples from before, so the request with metrics turned off added none.
  EXPECT_EQ(metrics->Samples("sdk.http.response_time").size(), 2u);
}

TEST_F(Http, TalksOnlyToServersItTrusts) {
  LoopbackServer secure(LoopbackServer::Security::kSelfSigned);
  const auto failure = FailureOf(HttpRequestBuilder::GetRaw(secure.Url()));
  EXPECT_EQ(failure.Cause(), Cause::ConnectionError);
  EXPECT_THAT(failure.what(), HasSubstr("certificate"));
  // The connection is given up during the handshake, before any part of the request is sent.
  EXPECT_THAT(secure.Requests(), IsEmpty());

  // Only the client of this name accepts the certificate; others go on refusing it.
  ConfigureHandler("trusting", {.TrustedCertificatesFile = secure.CertificateFile()});
  const auto trusting = HttpRequestBuilder::GetRaw(secure.Url()).UseHttpClient("trusting").Build();
  EXPECT_EQ(Await(trusting.ExecuteAsync()).StatusCode, 200);

  // The redirect leads from https to the fixture's plain http server. It is refused although that
  // server is on this device and would otherwise be reachable.
  secure.AlwaysReply({.status = 302, .headers = {{"Location", server.Url()}}});
  EXPECT_EQ(FailureOf(trusting.ExecuteAsync()).Cause(), Cause::ConnectionError);
  EXPECT_THAT(server.Requests(), IsEmpty());
}

// The relative Location is resolved against the request's address, and the response holds only the
// final reply's headers, without the redirect's own.
TEST_F(Http, FollowsRedirectsOnlyToTheWeb) {
  server.Enqueue({{.status = 302, .headers = {{"Location", "/moved"}}}, {.body = "here"}});
  const HttpResponseMessage response = Await(Get().Build().ExecuteAsync());
  EXPECT_EQ(response.Content, "here");
  EXPECT_FALSE(response.Header("location"));

  dataFolder.Write("secret", "secret");
  const std::string localFile = "file://" + (dataFolder.Path() / "secret").string();
  // The file exists and can be read, so a failure here means that the scheme was refused and not
  // that the file was absent.
  server.Enqueue({{.status = 302, .headers = {{"Location", localFile}}}});
  EXPECT_EQ(FailureOf(Get()).Cause(), Cause::ConnectionError);
  for (const std::string& url : {localFile, std::string("ftp://host/"), std::string("/path"), std::string("http://")}) {
    // An address given by the caller is checked as the builder is made, before anything is sent:
    // the cases have a scheme other than http or https, no scheme, or no host.
    EXPECT_THROW(HttpRequestBuilder::GetRaw(url), std::invalid_argument) << url;
  }
}

// The method stays POST for 301, 302 and 303 too, where many clients would switch to GET and drop
// the body. An event batch would otherwise look delivered while its content was lost.
TEST_F(Http, ARedirectedRequestKeepsItsMethodAndBodyWithinItsOrigin) {
  for (const int status : {301, 302, 303, 307, 308}) {
    SCOPED_TRACE(status);
    server.Enqueue({{.status = status, .headers = {{"Location", "/moved?to=here"}}}});
    const auto request = HttpRequestBuilder::Post(server.Url("/events"))
                             .AddHeader("Authorization", "Bearer key")
                             .SetJsonRequestBody(std::string(R"({"n":1})"))
                             .SetCompression<GzipCompression>()
                             .Build();
    EXPECT_EQ(Await(request.ExecuteAsync()).StatusCode, 200);

    const tests::ReceivedRequest arrived = server.Requests().back();
    EXPECT_EQ(arrived.method + ' ' + arrived.target, "POST /moved?to=here");
    EXPECT_EQ(arrived.body, R"({"n":1})");
    EXPECT_EQ(arrived.Header("Content-Encoding"), "gzip");
    EXPECT_EQ(arrived.Header("Authorization"), "Bearer key");
  }
  // Five statuses, each with the original request and the redirected one.
  EXPECT_EQ(server.Requests().size(), 10u);

  const DeadPort closed(/*listens=*/false);
  server.Enqueue({{.status = 308, .headers = {{"Location", closed.url}}}});
  EXPECT_EQ(FailureOf(HttpRequestBuilder::GetRaw(server.Url())).Cause(), Cause::ConnectionError);
  // A redirect without a Location has nowhere to lead, so it is reported as an ordinary status
  // outside 2xx.
  server.Enqueue({{.status = 301}});
  const auto unfollowed = FailureOf(HttpRequestBuilder::Post(server.Url()).SetJsonRequestBody(std::string("{}")));
  EXPECT_EQ(unfollowed.Cause(), Cause::NonSuccessStatusCode);
  EXPECT_EQ(unfollowed.StatusCode(), 301);
}

TEST_F(Http, ARedirectTakesNoBodyAndNoCredentialToAnotherOrigin) {
  LoopbackServer other;
  // Another port, and another name for this very server: both are other origins.
  const std::string elsewhere[] = {other.Url("/moved"), fmt::format("http://localhost:{}/moved", server.Port())};
  for (const std::string& target : elsewhere) {
    for (const int status : {301, 302, 303, 307, 308}) {
      SCOPED_TRACE(fmt::format("{} to {}", status, target));
      server.Enqueue({{.status = status, .headers = {{"Location", target}}}});
      const auto batch = HttpRequestBuilder::Post(server.Url("/api/v1/appevents"))
                             .AddHeader("Authorization", "Bearer key")
                             .SetJsonRequestBody(std::string(R"({"userId":"u-1"})"))
                             .SetCompression<GzipCompression>();
      // FailureOf runs a copy of the builder, which is const here.
      const auto failure = FailureOf(batch);
      EXPECT_EQ(failure.Cause(), Cause::ConnectionError);
      EXPECT_THAT(failure.what(), HasSubstr("takes its body to no other origin"));
    }
  }
  EXPECT_THAT(other.Requests(), IsEmpty());
  // Two targets with five statuses each make ten requests, all of them first hops. The localhost
  // target is this same server, so a redirect that was followed would raise the count.
  EXPECT_EQ(server.Requests().size(), 10u);
  // One warning for each target, not for each of the ten failures.
  EXPECT_EQ(
      std::ranges::count_if(log.Warnings(), [](const std::string& line) { return engine::Contains(line, "origin"); }),
      2);

  // A request that only reads goes on, without its credentials.
  server.Enqueue({{.status = 302, .headers = {{"Location", other.Url("/file")}}}});
  const auto download =
      HttpRequestBuilder::GetRaw(server.Url("/file")).AddHeader("Authorization", "Bearer key").Build();
  EXPECT_EQ(Await(download.ExecuteAsync()).StatusCode, 200);
  ASSERT_EQ(other.Requests().size(), 1u);
  EXPECT_EQ(other.Requests()[0].method, "GET");
  // Header gives an empty string for a header that was not sent.
  EXPECT_EQ(other.Requests()[0].Header("Authorization"), "");
}

TEST_F(Http, SendsNothingInTheClearBeyondThisDevice) {
  // It listens so that any connection to the proxy would be noticed by IsCalled; a closed port
  // would hide the attempt behind a refusal.
  const DeadPort outside(/*listens=*/true);
  UseProxy(outside.port);
  BasicHttpAuthentication credentials;
  credentials.Username = "relay";
  credentials.Password = "hunter2";
  // Read as the transport reads them: the host of each is beyond this device.
  const std::string refused[] = {
      "http://relay.example/v1/metrics",   "HTTP://RELAY.EXAMPLE:4318/v1/metrics",
      "http://127.0.0.1.example/",         "http://127.0.0.1@relay.example/",
      "http://localhost:1@relay.example/", "http://relay.example#@127.0.0.1/",
      "http://localhost.example/",         "http://10.0.0.1/",
  };
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    const auto failure =
        FailureOf(HttpRequestBuilder::Post(url).AddAuthorization(&credentials).SetJsonRequestBody(std::string("{}")));
    EXPECT_EQ(failure.Cause(), Cause::ConnectionError);
    EXPECT_THAT(failure.what(), HasSubstr("Nothing is sent to http://"));
  }
  // Nor by a redirect of a server on this device, however it writes the address.
  for (const char* location : {"http://cdn.example/overrides.bin", "//cdn.example/overrides.bin",
                               "HTTP://CDN.EXAMPLE/overrides.bin", "http://127.0.0.1@cdn.example/overrides.bin"}) {
    SCOPED_TRACE(location);
    server.Enqueue({{.status = 302, .headers = {{"Location", location}}}});
    // The message gives the origin in one form, in lower case and with the default port, for all
    // four spellings. The one that starts with // takes its scheme from the request, which was
    // http.
    EXPECT_THAT(FailureOf(Get()).what(), HasSubstr("Nothing is sent to http://cdn.example:80"));
  }
  // Must come before the https request below, which does connect to the proxy.
  EXPECT_FALSE(outside.IsCalled());
  EXPECT_FALSE(log.Contains("hunter2"));

  // Once for each origin in the log, however often a server names it.
  FailureOf(HttpRequestBuilder::Post("http://relay.example/v1/metrics"));
  // The eight addresses above share five origins, since four of them lead to relay.example on port
  // 80. The four redirect spellings add one more, and the repeated request just above adds none.
  EXPECT_THAT(log.Warnings(),
              ElementsAre(HasSubstr("http://relay.example:80"), HasSubstr("http://relay.example:4318"),
                          HasSubstr("http://127.0.0.1.example:80"), HasSubstr("http://localhost.example:80"),
                          HasSubstr("http://10.0.0.1:80"), HasSubstr("http://cdn.example:80")));

  // https goes out, through the proxy, and plain http to this device goes straight to it.
  const auto secure = HttpRequestBuilder::GetRaw("https://relay.example/v1/metrics").Build().ExecuteAsync();
  // The tunnel request is all that the proxy sees. FirstLine then closes the connection, so the
  // https request ends as a connection error.
  EXPECT_EQ(outside.FirstLine(), "CONNECT relay.example:443 HTTP/1.1");
  EXPECT_EQ(FailureOf(secure).Cause(), Cause::ConnectionError);
  const std::size_t redirects = server.Requests().size();
  for (const char* host : {"localhost", "LOCALHOST", "127.1", "0x7f000001", "127.0.0.1"}) {
    Await(HttpRequestBuilder::GetRaw(fmt::format("http://{}:{}/here", host, server.Port())).Build().ExecuteAsync());
  }
  EXPECT_EQ(server.Requests().size() - redirects, 5u);
}

TEST_F(Http, DownloadsOnlyWhatIsRead) {
  constexpr std::size_t kHuge = 50 << 20;
  const Reply cases[] = {
      {.contentType = "application/octet-stream", .streamedBytes = kHuge},
      {.status = 301, .headers = {{"Location", "/next"}}, .streamedBytes = kHuge},
      // A connection that is to be kept could have the redirect's body read to its end.
      {.status = 301, .headers = {{"Location", "/next"}, {"Connection", "keep-alive"}}, .streamedBytes = kHuge},
  };
  for (const Reply& reply : cases) {
    SCOPED_TRACE(reply.status);
    // The server's count runs on over all cases, so each case measures its own increase.
    const std::size_t before = server.StreamedBytes();
    server.Enqueue({reply});
    // The status alone is enough for this kind of request, so 200 is returned while at most a
    // small part of the 50 MiB body has been streamed. In the redirect cases the 200 comes from
    // the next address.
    EXPECT_EQ(Await(HttpRequestBuilder::Post(server.Url()).Build().ExecuteAsync()).StatusCode, 200);
    // The system's buffers take some more before the connection is closed.
    EXPECT_LT(server.StreamedBytes() - before, 4u << 20);
  }
}

// Unlike a body that cannot be parsed, which has the same cause but ends after one attempt, a
// response over the limit is tried again after the usual first pause. The limit of 1 << 20 is the
// 1048576 in the message.
TEST_F(Http, AResponseTooLargeToReadIsAServerFaultThatIsRetriedLater) {
  ConfigureHandler("small", {.MaxResponseBytes = 1 << 20});
  server.AlwaysReply({.contentType = "application/octet-stream", .streamedBytes = 50 << 20});
  const auto failure = FailureOf(Get().UseHttpClient("small").SetRetries(1));
  EXPECT_EQ(failure.Cause(), Cause::UnsupportedResponsePayload);
  EXPECT_THAT(failure.what(), HasSubstr("too large: more than 1048576 bytes"));
  EXPECT_EQ(failure.AttemptsMade(), 2);
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2u);
  EXPECT_NEAR(requests[1].time - requests[0].time, 3.25, 0.05);

  // Only the status of a failure counts.
  server.AlwaysReply({.status = 503, .contentType = "text/plain", .streamedBytes = 50 << 20});
  const auto busy = FailureOf(Get().UseHttpClient("small"));
  EXPECT_EQ(busy.Cause(), Cause::NonSuccessStatusCode);
  EXPECT_EQ(busy.StatusCode(), 503);
  // For a failing status the oversized body is cut and flagged, and the 503 is not replaced by a
  // payload error.
  EXPECT_TRUE(busy.HttpResponseMessage()->ContentTruncated);
}

// A line break in a header's name or value would let it add a header of its own, so the request
// fails before it is sent.
TEST_F(Http, RefusesLineBreaksInHeadersAndOversizedResponses) {
  EXPECT_EQ(FailureOf(Get().AddHeader("X-A", "1\r\nX-B: 2")).Cause(), Cause::Other);
  EXPECT_EQ(FailureOf(Get().AddHeader("X-A: 1\nX-B", "2")).Cause(), Cause::Other);
  EXPECT_THAT(server.Requests(), IsEmpty());

  // Small on the wire, since the server compresses it.
  server.AlwaysReply({.body = std::string(100'000, ' ')});
  ConfigureHandler("small", {.MaxResponseBytes = 10'000});
  // The limit counts bytes after unpacking: 100,000 spaces exceed 10,000 however few were
  // transferred.
  EXPECT_THAT(FailureOf(Get().UseHttpClient("small")).what(), HasSubstr("too large"));
}

TEST_F(Http, ABuilderIsUsedOnce) {
  auto builder = Get();
  // Building uses the builder up even when its result is dropped, and from then on both changing
  // and building it throw.
  builder.Build();
  EXPECT_THROW(builder.AddHeader("a", "b"), std::logic_error);
  EXPECT_THROW(builder.Build(), std::logic_error);
}

TEST_F(Http, ClientsAreSharedByNameAndRenewed) {
  HttpClientFactory& factory = HttpClientFactory::Instance();
  // The second value ends in a line break and is left out. The log names that header without its
  // value, and the client is still made with the good one, as the last check shows.
  factory.Configure("keyed", {.Headers = {{"X-Good", "yes"}, {"X-Token", "hunter2\n"}}});
  const auto first = factory.CreateClient("keyed");
  EXPECT_THAT(log.Errors(), ElementsAre(HasSubstr("Unable to add default header X-Token:")));
  EXPECT_FALSE(log.Contains("hunter2"));
  EXPECT_NE(factory.CreateClient("other"), first);
  // The same client is returned after 14 minutes and a new one after 16, so its lifetime ends
  // between the two.
  time->Advance(14 * 60);
  EXPECT_EQ(factory.CreateClient("keyed"), first);
  time->Advance(2 * 60);
  const auto renewed = factory.CreateClient("keyed");
  EXPECT_NE(renewed, first);

  // With the clock set back, a client's time counts from now rather than from the moment that the clock gave it.
  engine::Clock::ShiftCalendar(-engine::TimeSpan::FromDays(1));
  EXPECT_EQ(factory.CreateClient("keyed"), renewed);
  // Had the age been counted from the old calendar time, the client would have lasted a further
  // day; it is renewed after 16 minutes as before.
  time->Advance(16 * 60);
  EXPECT_NE(factory.CreateClient("keyed"), renewed);

  Await(Get().UseHttpClient("keyed").Build().ExecuteAsync());
  EXPECT_EQ(server.Requests().at(0).Header("X-Good"), "yes");
}

TEST_F(Http, AUsernameWithAColonIsRefusedWithoutShowingThePassword) {
  std::unique_ptr<IHttpAuthentication> credentials;
  // The $type member picks the concrete class behind the interface pointer, so this covers
  // credentials that come from configuration as well as those set in code.
  const auto json = engine::ParseJson(
      R"({"$type": "Pelko.Sdk.Foundation.BasicHttpAuthentication", "Username": "me:hunter2", "Password": ""})");
  ASSERT_TRUE(engine::FromJson(*json, credentials));

  EXPECT_FALSE(credentials->GetAuthorizationHeaderValue());
  // Everything after the first colon is masked, since a colon in the username suggests that the
  // password was typed along with it.
  EXPECT_THAT(log.Errors(), ElementsAre("Invalid username \"me:***\": Usernames cannot contain ':'."));
  EXPECT_FALSE(BasicHttpAuthentication().GetAuthorizationHeaderValue());
}

TEST_F(Http, ShutdownDoesNotWaitForASilentServer) {
  const DeadPort silent(/*listens=*/true);
  const auto task = HttpRequestBuilder::GetRaw(silent.url).SetRetries(3).Build().ExecuteAsync();
  // Gives the request real time to connect and start waiting for the reply; the check below
  // confirms that it is still under way.
  engine::Tasks::WaitUntilIdle(TimeSpan::FromMilliseconds(100));
  ASSERT_TRUE(task.IsRunning());

  // Measured with the system's steady clock rather than the test's, because the point is how long
  // Shutdown really blocks. The task ends as cancelled, its three retries are not used, and
  // nothing is logged as an error.
  const auto start = std::chrono::steady_clock::now();
  engine::Tasks::Shutdown();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
  EXPECT_TRUE(task.IsCancelled());
  EXPECT_THAT(log.Errors(), IsEmpty());
}

}  // namespace
}  // namespace sdk
