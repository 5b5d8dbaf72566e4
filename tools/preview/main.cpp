/*
 * Draws the subjects of a command line into one PNG file. Run sets up the data folders and the
 * engine, expands the arguments to asset paths and has one Studio shoot them in turn. ContactSheet
 * then lays the pictures out in a grid, even a single one.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <span>

#include "engine/core/global.h"
#include "engine/core/log.h"
#include "engine/data/data_files.h"
#include "engine/host/module.h"
#include "engine/host/offscreen_view.h"
#include "tools/preview/options.h"
#include "tools/preview/studio.h"
#include "tools/preview/subjects.h"

namespace preview {
namespace {

// Needs at least one picture, or the cell size and the column count would be zero and be divided
// by. Run ensures it: FindSubjects returns one path or more for each argument.
engine::Bitmap ContactSheet(const std::vector<engine::Bitmap>& pictures, const Options& options) {
  engine::Vec2i cell(0);
  for (const engine::Bitmap& picture : pictures) cell = glm::max(cell, picture.Size());
  const int count = int(pictures.size());
  // Picks columns that make the sheet about as wide as it is high. Ten pictures of 540x1170 give
  // sqrt(21.7), rounded up to 5 columns, and so 2 rows: 2700x2340.
  const int squarish = int(std::ceil(std::sqrt(float(count * cell.y) / float(cell.x))));
  const int columns = std::min(count, options.columns > 0 ? options.columns : squarish);

  engine::Bitmap sheet(cell * engine::Vec2i(columns, (count + columns - 1) / columns),
                       engine::Color32::From(options.background));
  for (int i = 0; i < count; ++i) sheet.Paste(pictures[i], cell * engine::Vec2i(i % columns, i / columns));
  return sheet;
}

int Run(const Options& options) {
  engine::DataFiles::SetFolders(options.dataFolders);
  engine::RegisterEngineTypes();
  std::string error;
  const auto view = engine::OffscreenView::Open(error);
  if (!view) {
    engine::Log::Error(error);
    return EXIT_FAILURE;
  }
  Studio studio(options, *view);

  std::vector<std::string> subjects;
  for (const std::string& argument : options.subjects)
    std::ranges::copy(FindSubjects(argument), std::back_inserter(subjects));

  // With `together` the step is the whole list, so the loop below runs once. Captions are asked
  // for only when there are several pictures.
  const std::size_t perPicture = options.together ? subjects.size() : 1;
  std::vector<engine::Bitmap> pictures;
  for (std::size_t i = 0; i < subjects.size(); i += perPicture) {
    pictures.push_back(studio.Shoot(std::span(subjects).subspan(i, perPicture), perPicture < subjects.size()));
  }
  if (pictures.size() == 1)
    fmt::print("{} draw calls, {} triangles\n", view->Stats().drawCalls, view->Stats().triangles);
  // The sheet is saved even after errors, with what could be drawn, but a logged error still makes
  // the exit status a failure.
  const bool saved = ContactSheet(pictures, options).SavePng(options.output);
  return saved && engine::Log::ErrorCount() == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace
}  // namespace preview

int main(int argc, char** argv) {
  // Owns the state that the program sets up and what it runs makes.
  const engine::GlobalScope globals;
  const auto parsed = preview::ParseOptions(argc, argv);
  const auto* options = std::get_if<preview::Options>(&parsed);
  return options ? preview::Run(*options) : std::get<int>(parsed);
}
