/*
 * Reads arbitrary text as a save, patches it, and checks that it survives being written and read
 * again.
 */
#include <stdexcept>
#include <string>
#include <vector>

#include "game/run/save/migrations.h"
#include "game/run/save/save_checks.h"
#include "game/run/save/save_container.h"
#include "game/run/save/save_xml.h"
#include "tests/fuzz/fuzzer.h"

void tests::Fuzz(std::string_view input) {
  const engine::TypeInfo& type = engine::TypeOf<game::SaveContainer>();
  game::SaveContainer save;
  // Problems found in the first read are expected and not judged; only those of the second count.
  std::vector<std::string> problems;
  try {
    game::ReadXml(input, type, &save, problems);
    game::CheckLoadedSave(save, problems);
  } catch (const std::runtime_error&) {
    return;
  }
  // From here on nothing is caught: a save that was accepted must be patched and written without
  // an exception.
  game::PatchLoadedSave(save);

  // Whatever was loaded can be saved, and loaded again with nothing left to mend.
  game::SaveContainer reloaded;
  std::vector<std::string> again;
  game::ReadXml(game::WriteXml(type, &save), type, &reloaded, again);
  Require(again.empty(), "a written save reads back without a problem");
}
