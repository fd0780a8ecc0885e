// Units of every quantity, and their conversions.
#pragma once

void Conversion_menu_callback();
