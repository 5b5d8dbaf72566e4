#pragma once

#include <string>
#include <string_view>

namespace sdk {

/// Text that came from outside (a server's body, header or message) made fit to be quoted in a log line: valid UTF-8
/// on one line. A byte that is not UTF-8 becomes "\xNN", a control character "\n", "\r", "\t", "\xNN" or "\u0085",
/// the line and paragraph separators "\u2028" and "\u2029", and a backslash "\\", so that the original can be told.
/// A long one is cut as `engine::ForLog` cuts it.
std::string EscapeForLog(std::string_view text);

}  // namespace sdk
