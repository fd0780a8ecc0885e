#include "live/csv.h"

// Filled when the CSV file is built.
void Csv_menu_callback() {}
