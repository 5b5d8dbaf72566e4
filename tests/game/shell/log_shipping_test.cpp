// The dispatcher of shipped logs: idle, and against a server that drops every connection.

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <thread>

#include "engine/core/log.h"
#include "engine/data/files.h"
#include "engine/data/json.h"
#include "game/shell/log_shipping/coralogix_service.h"
#include "tests/support/game/game_test.h"
#include "tests/support/sdk/loopback_server.h"

namespace game {
namespace {

/// Accepts connections on 127.0.0.1 and closes each at once, so that every request fails as a connection error.
class DroppingServer {
 public:
  DroppingServer() {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof(address);
    if (bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 16) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
      throw std::runtime_error("The dropping server could not listen.");
    }
    port = ntohs(address.sin_port);
    thread = std::thread([this] {
      pollfd waiting{.fd = listener, .events = POLLIN, .revents = 0};
      while (!stopping) {
        if (poll(&waiting, 1, 20) <= 0) continue;
        const int connection = accept(listener, nullptr, nullptr);
        if (connection < 0) continue;
        ++accepted;
        close(connection);
      }
    });
  }
  ~DroppingServer() {
    stopping = true;
    thread.join();
    close(listener);
  }

  std::string Url() const { return fmt::format("http://127.0.0.1:{}", port); }
  int Accepted() const { return accepted; }

 private:
  int listener = socket(AF_INET, SOCK_STREAM, 0);
  int port = 0;
  std::atomic<bool> stopping = false;
  std::atomic<int> accepted = 0;
  std::thread thread;
};

class LogShippingTest : public tests::GameTest {
 protected:
  /// The shipped catalog, with other settings for log shipping.
  void SetShipping(const engine::Json& settings) {
    engine::Json catalog =
        *engine::ParseJson(*engine::ReadFile(tests::SourceFolder() / "data/Pelko/Configuration/Catalog.json"));
    catalog["coralogix"].update(settings);
    assets.Write("Pelko/Configuration/Catalog.json", catalog.dump());
  }
};

// A queue that is due at once and an interval of 0 made the dispatcher go round without a pause after each failure:
// once a frame here, and without end where frames wait for the pool.
TEST_F(LogShippingTest, AfterAFailedSendTheDispatcherWaitsASecondAtLeast) {
  AllowErrors();
  DroppingServer server;
  SetShipping({{"ForceSendAmount", 1}, {"PollInterval", 0}, {"StartupSinkingGracePeriod", 0}});
  options.app.device.developmentBuild = true;
  options.app.device.endpoints.logs = server.Url();
  StartInMenu();
  for (int error = 0; error < 3; ++error) engine::Log::Error("A failure to ship");
  Do("wait 10");
  EXPECT_GE(server.Accepted(), 3);
  EXPECT_LE(server.Accepted(), 12);
}

struct Shipping {
  int forceSendAmount;
  int pollInterval;
};

class IdleLogShippingTest : public LogShippingTest, public testing::WithParamInterface<Shipping> {};

// With nothing waiting, the dispatcher sleeps a poll interval at a time: it sends no empty batch, does not go round
// without a pause (which would hold up every frame here, since frames wait for the pool), and still wakes for a line
// that arrives below the amount that sends at once. An interval of 0 and an amount of 0 are where it could spin.
TEST_P(IdleLogShippingTest, WithNothingToSendTheDispatcherWaitsAndStillPolls) {
  AllowErrors();
  tests::LoopbackServer server;
  SetShipping({{"ForceSendAmount", GetParam().forceSendAmount},
               {"PollInterval", GetParam().pollInterval},
               {"StartupSinkingGracePeriod", 0}});
  options.app.device.developmentBuild = true;
  options.app.device.endpoints.logs = server.Url();
  StartInMenu();
  ASSERT_TRUE(CoralogixService::Instance());
  Do("wait 20");
  EXPECT_EQ(server.Requests().size(), 0u) << "An idle poll sends nothing";

  engine::Log::Error("A line after a quiet spell");
  Do(fmt::format("wait {}", std::max(GetParam().pollInterval, 1) + 1));
  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 1u) << "The next poll sends it";
  EXPECT_EQ(requests[0].path, "/logs/v1/singles");
  EXPECT_THAT(requests[0].body, testing::HasSubstr("A line after a quiet spell"));
  Do("wait 20");
  EXPECT_EQ(server.Requests().size(), 1u) << "Once sent, nothing is left to send";
}

INSTANTIATE_TEST_SUITE_P(Settings, IdleLogShippingTest, testing::Values(Shipping{5, 3}, Shipping{0, 0}),
                         [](const testing::TestParamInfo<Shipping>& info) {
                           return fmt::format("Amount{}Interval{}", info.param.forceSendAmount,
                                              info.param.pollInterval);
                         });

}  // namespace
}  // namespace game
