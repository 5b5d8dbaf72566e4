/*
 * Turns the Adjust SDK's receipts and attribution changes into readable text and writes it to the
 * trace log. AddTo puts handlers into the configuration, so it has to run before the configuration
 * is handed to the SDK; each handler formats its argument through Describe and WithDetails.
 */
#include "sdk/analytics/vendors/adjust_log_callbacks.h"

namespace sdk::analytics::AdjustLogCallbacks {
namespace {

/// One line for each detail that has a value.
std::string WithDetails(std::string text, const platform::TextParameters& details) {
  // The labels bring their own space and colon, so the label " Adid: " with the value "abc" adds
  // the line " Adid: abc" below the headline.
  for (const auto& [label, value] : details) {
    if (!value.empty()) text += '\n' + label + value;
  }
  return text;
}

std::string Describe(const platform::AttributionReceipt& receipt, const char* success, const char* failure) {
  // There are three cases: no answer about a retry gives empty text, which WithDetails leaves out,
  // while a known answer shows as True or False.
  const char* willRetry = !receipt.willRetry ? "" : *receipt.willRetry ? "True" : "False";
  return WithDetails(receipt.succeeded ? success : failure, {{" Message: ", receipt.message},
                                                             {" Timestamp: ", receipt.timestamp},
                                                             {" Adid: ", receipt.adid},
                                                             {" EventToken: ", receipt.eventToken},
                                                             {" CallbackId: ", receipt.callbackId},
                                                             {" JsonResponse: ", receipt.jsonResponse},
                                                             {" WillRetry: ", willRetry}});
}

std::string Describe(const platform::Attribution& attribution) {
  return WithDetails("Attribution changed!", {{" Tracker name: ", attribution.trackerName},
                                              {" Tracker token: ", attribution.trackerToken},
                                              {" Network: ", attribution.network},
                                              {" Campaign: ", attribution.campaign},
                                              {" Adgroup: ", attribution.adGroup},
                                              {" Creative: ", attribution.creative},
                                              {" Click label: ", attribution.clickLabel}});
}

}  // namespace

// Each handler holds its own shared pointer, so the logger lives at least as long as the handlers
// do. Handlers set earlier on the same configuration are replaced.
void AddTo(platform::AdjustConfig& config, const std::shared_ptr<ILogger>& logger) {
  config.onEventSent = [logger](const auto& receipt) {
    logger->LogTrace(Describe(receipt, "Event tracked successfully!", "Event tracking failed!"));
  };
  config.onSessionSent = [logger](const auto& receipt) {
    logger->LogTrace(Describe(receipt, "Session tracked successfully!", "Session tracking failed!"));
  };
  config.onAttributionChanged = [logger](const auto& attribution) { logger->LogTrace(Describe(attribution)); };
}

}  // namespace sdk::analytics::AdjustLogCallbacks
