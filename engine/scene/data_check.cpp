/*
 * Gathers the problems in the data by building all of it. Scenes are built first and kept, because
 * each later step that fills in references is handed the list of them. Prefabs and tables are then
 * loaded through the shared AssetStore, whose list of loaded assets supplies the prefabs to build
 * one by one. Problems from the builders and from failed loads end in one list of texts.
 */
#include "engine/scene/data_check.h"

#include <deque>

#include "engine/data/data_files.h"
#include "engine/scene/loading/asset_store.h"
#include "engine/scene/loading/scene_builder.h"

namespace engine {
namespace {

constexpr std::string_view kExtension = ".json";

std::vector<std::string> FilesIn(std::string_view folder) {
  std::vector<std::string> files = DataFiles::List(folder, kExtension);
  // Cuts the extension off, so that "prefabs/door.json" becomes the path "prefabs/door".
  for (std::string& file : files) file.resize(file.size() - kExtension.size());
  return files;
}

class DataCheck {
 public:
  std::vector<std::string> Run() {
    BuildScenes();
    LoadFolder("prefabs", &TypeOf<Prefab>());
    LoadFolder("tables", nullptr);
    // By index: building a prefab loads those that it refers to.
    for (std::size_t i = 0; i < store.loaded.size(); ++i) {
      auto* prefab = dynamic_cast<Prefab*>(store.loaded[i]);
      if (prefab && !prefab->Path().starts_with("scenes/")) BuildAlone(*prefab);
    }
    return problems;
  }

 private:
  /// They stay built, as what the prefabs and the other scenes may reach.
  void BuildScenes() {
    std::deque<SceneBuilder> builders;
    for (const std::string& file : FilesIn("scenes")) {
      builders.emplace_back().CreateScene(file.substr(file.find('/') + 1));
      scenes.push_back(builders.back().TakeScene());
    }
    // Filled only once every scene exists, so that a scene can refer to one that comes later in
    // the list.
    for (SceneBuilder& builder : builders) Finish(builder);
  }

  void LoadFolder(std::string_view folder, const TypeInfo* type) {
    for (const std::string& file : FilesIn(folder)) {
      Try([&] {
        // The inner Try lets the other paths of a file load after one fails; the outer one catches
        // a failure to list the paths.
        for (const std::string& path : store.documents.PathsIn(file)) Try([&] { store.Load(path, type); });
      });
    }
  }

  void BuildAlone(const Prefab& prefab) {
    SceneBuilder builder;
    if (store.documents.NestedPrefabs().contains(prefab.Path())) builder.AllowGaps();
    builder.CreateCopy(prefab);
    Finish(builder);
  }

  void Finish(SceneBuilder& builder) {
    builder.Fill(scenes);
    problems.insert(problems.end(), builder.Problems().begin(), builder.Problems().end());
  }

  void Try(const std::function<void()>& step) {
    try {
      step();
    } catch (const DataError& error) {
      problems.emplace_back(error.what());
    }
  }

  AssetStore& store = AssetStore::Get();
  std::vector<std::unique_ptr<Scene>> scenes;
  std::vector<std::string> problems;
};

}  // namespace

std::vector<std::string> CheckAllData() { return DataCheck().Run(); }

}  // namespace engine
