#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// How a change is spread over its time. Data writes an ease by its name.
enum class Ease : std::uint8_t {
  // clang-format off
  Linear,
  InSine,    OutSine,    InOutSine,
  InQuad,    OutQuad,    InOutQuad,
  InCubic,   OutCubic,   InOutCubic,
  InQuart,   OutQuart,   InOutQuart,
  InQuint,   OutQuint,   InOutQuint,
  InExpo,    OutExpo,    InOutExpo,
  InCirc,    OutCirc,    InOutCirc,
  InBack,    OutBack,    InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce,  OutBounce,  InOutBounce,
  Step,  ///< Nothing until the very end, then all of it.
  // clang-format on
};

/// The progress at `t`: exactly 0 up to 0 and exactly 1 from 1 on. The back and elastic eases overshoot in between.
float Evaluate(Ease ease, float t);

std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
