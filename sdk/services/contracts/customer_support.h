#pragma once

#include "engine/core/tasks/task.h"

namespace sdk {

/// A help desk inside the app. At most one is collected; it starts once the internet is reachable. Main thread only.
class CustomerSupportImplementation {
 public:
  virtual ~CustomerSupportImplementation() = default;

  virtual bool SupportsEditor() const = 0;
  virtual void Initialize() = 0;
  virtual bool IsInitialised() const = 0;
  virtual void ShowFAQs() = 0;
  virtual void OpenConversationWindowFromSettings() = 0;
  virtual void OpenConversationWindowFromRatePopup() = 0;
  virtual void OpenConversationWindow() = 0;
  virtual engine::Task<int> GetUnreadMessagesAsync() = 0;
};

}  // namespace sdk
