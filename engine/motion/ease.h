#pragma once

#include <cstdint>

#include "engine/data/enum_info.h"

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

/// The share of a punch that shows at `t`: out to 1, then to and fro until it rests at 0. Each swing takes longer and
/// reaches less far than the one before, and those to the other side are scaled by `elasticity`.
float EvaluatePunch(float t, int swings, float elasticity);

EnumInfo DescribeEnum(Ease);

}  // namespace engine
