#include "location/location.h"

// Filled when the request URLs and downloads are built.
void Get_metar_string() {}
void Go_home_function() {}

// Filled when the request URLs are built.
std::string Conditions_request_url() { return Metar_str; }
