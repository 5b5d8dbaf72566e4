#pragma once

#include <optional>
#include <string>

namespace sdk {

/// What a design event can say beside its name. Empty keys are left out.
struct DesignDimensions {
  std::string Key1{};
  std::string Key2{};
  std::string Key3{};
  std::string Key4{};
  std::string Key5{};
  std::optional<float> Score{};
};

}  // namespace sdk
