#pragma once

#include <memory>
#include <string>

#include "sdk/configuration/patching/patch_source.h"

namespace sdk {

struct PatchingConfig;

/// A patch with its origin and its place among the others.
struct CompletePatchData {
  /// The last part of the name under which the source's type is registered.
  std::string SourceName() const;

  sdk::Patch Patch;
  std::shared_ptr<const IPatchSource> PatchSource;
  int Priority = 0;
};

/// Gives patches their priorities. Any thread may use it.
class CompletePatchDataFactory {
 public:
  static void Initialize(std::shared_ptr<const PatchingConfig> patchingConfig);
  /// Throws `std::logic_error` before `Initialize`.
  static CompletePatchData Create(Patch patch, std::shared_ptr<const IPatchSource> source);
};

}  // namespace sdk
