// Binds every callback name of the panel file to its function and connects
// the subsystems (shell/wiring.h): whatever loads the panels also gets the
// shell's hooks and the download jobs' clients. Called once before the first
// panel is loaded.
#pragma once

void Register_all_callbacks();
