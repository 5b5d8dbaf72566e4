#include "platform/desktop/ads/desktop_header_bidding.h"

#include <nlohmann/json.hpp>

#include "engine/core/tasks/main_thread.h"
#include "platform/desktop/journal.h"
#include "platform/network.h"

namespace platform::desktop {
namespace {

constexpr char kService[] = "headerBidding";

}  // namespace

void DesktopHeaderBidding::Initialize(const std::string& appId) {
  journal.Record(kService, "Initialize", {{"appId", appId}});
}

void DesktopHeaderBidding::EnableLogging() { journal.Record(kService, "EnableLogging"); }

void DesktopHeaderBidding::EnableTestMode() { journal.Record(kService, "EnableTestMode"); }

void DesktopHeaderBidding::RequestBid(const BidRequest& request, std::function<void(const BidOutcome&)> onOutcome) {
  journal.Record(kService, "RequestBid",
                 {{"kind", request.kind == BidRequest::Kind::kBanner ? "banner" : "video"},
                  {"width", request.width},
                  {"height", request.height},
                  {"slotId", request.slotId}});
  const std::optional<std::string> error = GetNetwork().IsReachable() ? failure : "No connection";
  const BidOutcome outcome{error, error ? "error:" + *error : "bid:" + request.slotId};
  engine::MainThread::Post([onOutcome = std::move(onOutcome), outcome] { onOutcome(outcome); });
}

}  // namespace platform::desktop
