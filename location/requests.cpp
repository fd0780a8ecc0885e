#include "location/location.h"

// Filled when the request URLs and downloads are built.
void Get_metar_string() {}
void Go_home_function() {}
