#pragma once

#include <memory>
#include <string>

#include "engine/data/enum_info.h"

namespace sdk {

enum class TargetRuntimePlatform { Android, IOs, Unsupported };

inline engine::EnumInfo DescribeEnum(TargetRuntimePlatform) {
  return {"TargetRuntimePlatform", {"Android", "IOs", "Unsupported"}};
}

/// The facts about the app and the device, as the SDK reports them. The app is an Android app wherever it runs.
struct ApplicationFacts {
  /// Reads them from the platform.
  static ApplicationFacts FromDevice();

  bool IsEditor = false;
  bool IsDevelopmentBuild = false;
  std::string PersistentDataPath{};
  /// The folder of the read-only files that ship with the app.
  std::string StreamingAssetsPath{};
  std::string TemporaryCachePath{};
  std::string EngineVersion{};
  std::string ApplicationVersion{};
  std::string ApplicationBuildNumber{};
  std::string ApplicationIdentifier{};
  std::string DeviceOs{};
  std::string DeviceOsVersion{};
  sdk::TargetRuntimePlatform TargetRuntimePlatform = sdk::TargetRuntimePlatform::Android;
  std::string RuntimePlatformName = "android";
  std::string UserAgent = "ANDROID";
  std::string DeviceModel{};
  std::string DeviceUniqueIdentifier{};
  /// A country code of two capital letters.
  std::string RegionInfo{};
};

/// The process's facts, read once. Any thread.
class ApplicationInfo {
 public:
  static void Initialize();
  static std::shared_ptr<const ApplicationFacts> Active();
  static void SetActive(ApplicationFacts facts);

  static bool IsEditor() { return Active()->IsEditor; }
  static bool IsDevelopmentBuild() { return Active()->IsDevelopmentBuild; }
  static std::string PersistentDataPath() { return Active()->PersistentDataPath; }
  static std::string StreamingAssetsPath() { return Active()->StreamingAssetsPath; }
  static std::string TemporaryCachePath() { return Active()->TemporaryCachePath; }
  static std::string EngineVersion() { return Active()->EngineVersion; }
  static std::string ApplicationVersion() { return Active()->ApplicationVersion; }
  static std::string ApplicationBuildNumber() { return Active()->ApplicationBuildNumber; }
  static std::string ApplicationIdentifier() { return Active()->ApplicationIdentifier; }
  static std::string DeviceOs() { return Active()->DeviceOs; }
  static std::string DeviceOsVersion() { return Active()->DeviceOsVersion; }
  static sdk::TargetRuntimePlatform TargetRuntimePlatform() { return Active()->TargetRuntimePlatform; }
  static std::string RuntimePlatformName() { return Active()->RuntimePlatformName; }
  static std::string UserAgent() { return Active()->UserAgent; }
  static std::string DeviceModel() { return Active()->DeviceModel; }
  static std::string DeviceUniqueIdentifier() { return Active()->DeviceUniqueIdentifier; }
  static std::string RegionInfo() { return Active()->RegionInfo; }
};

}  // namespace sdk
