// The one-line CSV file of the current values.
#pragma once

void Csv_menu_callback();
