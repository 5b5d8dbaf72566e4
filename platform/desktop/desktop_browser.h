#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "platform/browser.h"

namespace platform::desktop {

class Journal;

/// Opens addresses by starting a program with the address as its one argument. No shell is involved.
class DesktopBrowser final : public Browser {
 public:
  /// With an empty `program`, addresses only reach the journal.
  DesktopBrowser(std::string program, Journal& journal) : program(std::move(program)), journal(journal) {}

  bool OpenUrl(std::string_view url) override;

 private:
  bool Launch(std::string url);

  std::string program;
  Journal& journal;
  std::vector<pid_t> children;
};

}  // namespace platform::desktop
