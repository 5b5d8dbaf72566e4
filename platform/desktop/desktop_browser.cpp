#include "platform/desktop/desktop_browser.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "platform/desktop/journal.h"

namespace platform::desktop {
namespace {

bool IsWebAddress(std::string_view url) {
  const bool hasControlCharacter = std::ranges::any_of(url, [](unsigned char byte) { return byte < ' '; });
  return !hasControlCharacter &&
         (engine::StartsWithIgnoreCase(url, "https://") || engine::StartsWithIgnoreCase(url, "http://"));
}

}  // namespace

bool DesktopBrowser::OpenUrl(std::string_view url) {
  if (!IsWebAddress(url)) {
    engine::Log::Warning("Not opening \"{}\": it is not an http or https address.", url);
    return false;
  }
  journal.Record("browser", "OpenUrl", {{"url", url}});
  return program.empty() || Launch(std::string(url));
}

bool DesktopBrowser::Launch(std::string url) {
  std::erase_if(children, [](pid_t child) { return ::waitpid(child, nullptr, WNOHANG) != 0; });
  char* const arguments[] = {program.data(), url.data(), nullptr};
  pid_t child = 0;
  if (const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments, environ)) {
    engine::Log::Warning("Cannot start {} to open {}: {}", program, url, std::generic_category().message(error));
    return false;
  }
  children.push_back(child);
  return true;
}

}  // namespace platform::desktop
