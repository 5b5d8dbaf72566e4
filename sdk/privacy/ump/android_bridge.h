#pragma once

#include <string>

#include "engine/core/tasks/task.h"
#include "platform/consent.h"
#include "sdk/foundation/sdk_exception.h"

// The consent platform's listeners as tasks. Call on the main thread: whoever awaits goes on there, whichever thread
// the platform answers on. A task fails with `ConsentException`.
namespace sdk::privacy {

class ConsentException : public SdkException {
 public:
  explicit ConsentException(const platform::FormError& error);

  bool IsNetworkError() const {
    return Code == platform::FormError::kInternetError || Code == platform::FormError::kTimeOut;
  }

  int Code;
};

namespace ConsentInformation {
engine::Task<> RequestConsentInfoUpdate();
}

/// These end when the form has been dismissed.
namespace UserMessagingPlatform {
engine::Task<> LoadAndShowConsentFormIfRequired();
engine::Task<> ShowPrivacyOptionForm();
}  // namespace UserMessagingPlatform

}  // namespace sdk::privacy
