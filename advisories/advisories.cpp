#include "advisories/advisories.h"

int Warning_flag; // current advisory level, 0 (none) to 4

// Filled when the advisories are built.
