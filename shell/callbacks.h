// Binds every callback name of the panel file to its function. Called once
// before the first panel is loaded.
#pragma once

void Register_all_callbacks();
