#pragma once

#include <string>

#include "engine/core/text.h"
#include "sdk/core/scene/data_bank/scriptable_data.h"
#include "sdk/core/scene/state_machine/state_transition.h"

namespace sdk::GameState {

enum class Comparison { Greater, Less, Equals, NotEqual };

inline engine::EnumInfo DescribeEnum(Comparison) { return {"Comparison", {"Greater", "Less", "Equals", "NotEqual"}}; }

/// Compares a value of the data bank with a constant or with another value. When a side is missing, it reads as less.
template <class T>
class ConditionData final : public IStateMachineTransitionCompare {
 public:
  static void Describe(engine::Type<ConditionData>& type) {
    type.template Base<IStateMachineTransitionCompare>();
    type.Field("m_Data", &ConditionData::m_Data).Optional();
    type.Field("m_compareLocal", &ConditionData::m_compareLocal);
    type.Field("m_ComparedLocal", &ConditionData::m_ComparedLocal);
    type.Field("m_ComparedData", &ConditionData::m_ComparedData).Optional();
    type.Field("m_comparison", &ConditionData::m_comparison);
  }

  bool Value() const override {
    switch (m_comparison) {
      case Comparison::Greater:
        return Compare() > 0;
      case Comparison::Less:
        return Compare() < 0;
      case Comparison::Equals:
        return Compare() == 0;
      case Comparison::NotEqual:
        return Compare() != 0;
    }
    return false;
  }

 private:
  int Compare() const {
    if (!m_Data || (!m_compareLocal && !m_ComparedData)) return -1;
    const T left = m_Data->Value();
    const T right = m_compareLocal ? m_ComparedLocal : m_ComparedData->Value();
    if constexpr (std::same_as<T, std::string>) {
      // As in a dictionary: case only breaks ties, and then lower case comes first.
      const int alphabetical = engine::ToLower(left).compare(engine::ToLower(right));
      return alphabetical != 0 ? alphabetical : right.compare(left);
    } else {
      return (left > right) - (left < right);
    }
  }

  engine::Ref<ScriptableData<T>> m_Data;
  bool m_compareLocal = false;
  T m_ComparedLocal{};
  engine::Ref<ScriptableData<T>> m_ComparedData;
  Comparison m_comparison = Comparison::Greater;
};

}  // namespace sdk::GameState
