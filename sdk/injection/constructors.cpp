#include "sdk/injection/constructors.h"

#include <map>

namespace sdk {

std::vector<Constructor>& ConstructorsOf(const engine::TypeInfo& type) {
  static std::map<const engine::TypeInfo*, std::vector<Constructor>> constructors;
  return constructors[&type];
}

}  // namespace sdk
