#pragma once

namespace sdk {

void RegisterWindowTypes();

}  // namespace sdk
