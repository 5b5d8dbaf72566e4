#pragma once

namespace sdk {

class PelkoKorvelPackageSupport {
 public:
  /// Connects `PelkoKorvelProxy` to the facade and to the static `Events`.
  static void InjectPelkoKorvel();
};

}  // namespace sdk
