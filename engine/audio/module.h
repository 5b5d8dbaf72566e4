#pragma once

namespace engine {

void RegisterAudioTypes();

}  // namespace engine
