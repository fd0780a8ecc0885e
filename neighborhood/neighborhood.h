// The table of the feed's stations, nearest first.
#pragma once

void Update_meso_table();
