#include "sdk/injection/constructors.h"

#include "engine/core/global.h"

#include <map>

namespace sdk {

std::vector<Constructor>& ConstructorsOf(const engine::TypeInfo& type) {
  struct KeptConstructors {
    std::map<const engine::TypeInfo*, std::vector<Constructor>> constructors;
  };
  std::map<const engine::TypeInfo*, std::vector<Constructor>>& constructors =
      engine::Global<KeptConstructors>().constructors;
  return constructors[&type];
}

}  // namespace sdk
