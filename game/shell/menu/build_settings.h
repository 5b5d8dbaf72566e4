#pragma once

#include <string>

#include "engine/scene/asset.h"

namespace game {

class BuildSettings final : public engine::Asset {
 public:
  static void Describe(engine::Type<BuildSettings>& type) { type.Field("buildVersion", &BuildSettings::buildVersion); }

  /// Shown after the app's version in the settings.
  std::string buildVersion;
};

}  // namespace game
