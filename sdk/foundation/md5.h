#pragma once

#include <string>
#include <string_view>

namespace sdk {

/// The 16 bytes of the MD5 digest. It tells damaged data from sound data; it is no protection against an attacker.
std::string Md5(std::string_view bytes);

}  // namespace sdk
