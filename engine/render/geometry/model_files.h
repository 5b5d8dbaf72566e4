#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/render/geometry/model_part.h"

namespace engine {

/// The model files that the world has read, each once.
class ModelFiles final : public Tracked {
 public:
  struct Entry {
    ModelPart root;
    /// Empty when the entry could be read.
    std::string problem;
  };
  struct File {
    std::string path;
    Palette palette{};
    /// A file that is one model, or is unreadable, has one entry without a name.
    std::map<std::string, Entry, std::less<>> entries{};
  };

  /// `path` has no extension.
  const File& Get(std::string_view path);
  /// The full paths of a file's models.
  std::vector<std::string> ModelsIn(std::string_view path);

 private:
  std::map<std::string, File, std::less<>> files;
};

}  // namespace engine
