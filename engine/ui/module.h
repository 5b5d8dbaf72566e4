#pragma once

namespace engine::ui {

void RegisterUiTypes();

}  // namespace engine::ui
