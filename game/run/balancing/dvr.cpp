#include "game/run/balancing/dvr.h"

#include "game/run/balancing/balancing_text.h"
#include "sdk/services/variables/dynamic_variable.h"

namespace game {

template <class T>
T RemoteVariable<T>::operator()() const {
  return T(sdk::DynamicVariable<T>::Get(key, defaultValue));
}

template struct RemoteVariable<bool>;
template struct RemoteVariable<int>;
template struct RemoteVariable<double>;
template struct RemoteVariable<std::string>;

std::string DVR::BALANCING_WORLDS() {
  const std::string builtIn = ReadBalancingFile("balancing/worlds.csv");
  return RemoteVariable<std::string>{"BALANCING_WORLDS", builtIn}();
}

}  // namespace game
