#include "neighborhood/neighborhood.h"

// Filled when the neighborhood table is built.
void Update_meso_table() {}
