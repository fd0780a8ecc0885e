#include "location/results_list.h"

// Filled when the search results list is built.
void Generate_list_data() {}
