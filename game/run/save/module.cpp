/*
 * Registers SaveManager with the engine under its text name.
 */
#include "game/run/save/module.h"

#include "game/run/save/save_manager.h"

namespace game {

void RegisterSaveTypes() { engine::RegisterType<SaveManager>("SaveManager"); }

}  // namespace game
