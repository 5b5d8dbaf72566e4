#pragma once

namespace sdk {

void RegisterDataBankTypes();

}  // namespace sdk
