#include "live/units.h"

// Filled when the unit settings are built.
void Conversion_menu_callback() {}
