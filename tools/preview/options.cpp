/*
 * Reads the command line into Options with CLI11. Each option is bound by reference to a field or
 * to a callback that fills one, and parsing writes through these bindings. The result is either
 * the filled Options or an exit status, which is 0 after a request for help.
 */
#include "tools/preview/options.h"

#include <CLI/CLI.hpp>
#include <array>
#include <nlohmann/json.hpp>

#include "engine/data/json_form.h"

namespace preview {
namespace {

constexpr int kBadUsage = 2;

// A template so that it can fill both a plain Vec3 and an optional one, which stays unset when the
// option is not given. The array type demands three numbers.
template <class Target>
void AddPoint(CLI::App& app, const char* name, Target& point, const char* help) {
  using Numbers = std::array<float, 3>;
  app.add_option_function<Numbers>(
         name, [&point](const Numbers& xyz) { point = engine::Vec3(xyz[0], xyz[1], xyz[2]); }, help)
      ->delimiter(',');
}

// A bad colour is thrown as a ValidationError, which is a ParseError, so ParseOptions reports it
// like other faulty usage.
void AddColor(CLI::App& app, const char* name, engine::Color& color, const char* help) {
  const auto read = [name, &color](const std::string& text) {
    if (!engine::JsonForm<engine::Color>::Read(engine::Json(text), color))
      throw CLI::ValidationError(name, "expected #RRGGBB");
  };
  app.add_option_function<std::string>(name, read, help);
}

}  // namespace

std::variant<Options, int> ParseOptions(int argc, char** argv) {
  Options options;
  CLI::App app("Draws models, sprites, prefabs and scenes into a PNG file, without a display.");
  app.add_option("subjects", options.subjects, "Paths in the data folder; a file or folder stands for all in it")
      ->required();
  app.add_option("-o,--output", options.output, "The PNG file")->capture_default_str();
  // Takes one folder per use, so that the subjects after it are not swallowed as more folders. It
  // can be repeated.
  app.add_option("--assets", options.dataFolders, "A folder to search before data/")->allow_extra_args(false);
  using Size = std::array<int, 2>;
  app.add_option_function<Size>(
         "--size", [&](const Size& size) { options.size = engine::Vec2i(size[0], size[1]); }, "WxH of each picture")
      ->delimiter('x')
      ->check(CLI::Range(16, 4096));
  app.add_option("--cell", options.cell, "Side of a square picture")
      ->capture_default_str()
      ->check(CLI::Range(16, 4096));
  // The default of 0 lets ContactSheet choose, so a given value has to be above it.
  app.add_option("--columns", options.columns, "Pictures in a row")->check(CLI::PositiveNumber);
  app.add_flag("--together", options.together, "Put all subjects in one picture");
  app.add_option("--yaw", options.yaw, "Where the camera looks: 0 is along +z, 180 at the front")
      ->capture_default_str();
  app.add_option("--pitch", options.pitch, "Degrees that it looks down")->capture_default_str();
  // The lower limit also matters to Studio::AddCamera, which divides by the sine of half this
  // angle. Zoom is a divisor there too and must be positive.
  app.add_option("--fov", options.fieldOfView, "Vertical field of view")
      ->capture_default_str()
      ->check(CLI::Range(1, 170));
  app.add_option("--zoom", options.zoom, "Above 1 is closer")->check(CLI::PositiveNumber);
  AddPoint(app, "--eye", options.eye, "x,y,z of the camera, in place of the automatic framing");
  AddPoint(app, "--look", options.look, "x,y,z that --eye looks at");
  AddColor(app, "--background", options.background, "Colour behind the subject");
  AddColor(app, "--tint", options.tint, "Material colour for models");
  app.add_option("--time", options.time, "Seconds to run before drawing")->capture_default_str();
  try {
    app.parse(argc, argv);
  } catch (const CLI::ParseError& error) {
    // The call prints the help or the error. CLI11's various error codes are folded into one.
    return app.exit(error) == 0 ? 0 : kBadUsage;
  }
  // Added last so that folders given with --assets come before it in the search order.
  options.dataFolders.emplace_back(DATA_FOLDER);
  return options;
}

}  // namespace preview
