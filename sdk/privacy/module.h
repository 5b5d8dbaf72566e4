#pragma once

namespace sdk::privacy {

void RegisterPrivacyTypes();

}  // namespace sdk::privacy
