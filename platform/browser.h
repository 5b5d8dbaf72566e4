#pragma once

#include <string_view>

#include "platform/services.h"

namespace platform {

/// Shows web pages outside the app. Main thread.
class Browser {
 public:
  virtual ~Browser() = default;

  /// Hands an http or https address to the user's browser and returns at once. Any other address, and a browser that
  /// does not start, give a warning and false.
  virtual bool OpenUrl(std::string_view url) = 0;
};

inline Browser& GetBrowser() { return Installed<Browser>(); }

}  // namespace platform
