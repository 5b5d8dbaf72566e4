#pragma once

namespace game {

struct SaveContainer;

/// Brings a save up to date from the app version that it names. It leaves `appVersion` as it is.
void PatchLoadedSave(SaveContainer& save);

}  // namespace game
