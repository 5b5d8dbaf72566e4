#pragma once

namespace sdk {

/// Lets configuration name the foundation's types.
void RegisterFoundationTypes();

/// The foundation's part of the first start-up phase. Main thread, once the platform services are installed.
/// It reads the application's facts and puts the fallback logger and the no-op metrics in place.
void StartFoundation();

}  // namespace sdk
