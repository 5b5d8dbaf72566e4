#include <stdexcept>

#include "game/run/save/migrations.h"
#include "game/run/save/save_container.h"
#include "game/run/save/save_xml.h"
#include "tests/fuzz/fuzzer.h"

void tests::Fuzz(std::string_view input) {
  const engine::TypeInfo& type = engine::TypeOf<game::SaveContainer>();
  game::SaveContainer save;
  try {
    game::ReadXml(input, type, &save);
  } catch (const std::runtime_error&) {
    return;
  }
  game::PatchLoadedSave(save);

  // Whatever was loaded can be saved, and loaded again.
  game::SaveContainer reloaded;
  game::ReadXml(game::WriteXml(type, &save), type, &reloaded);
}
