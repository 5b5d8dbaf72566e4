#pragma once

#include <memory>

namespace engine {

class Mesh;
struct ModelPart;

/// Merges a part and all that it holds or uses. Throws `std::runtime_error`, naming the model at fault.
std::unique_ptr<Mesh> BuildModel(const ModelPart& root);

}  // namespace engine
