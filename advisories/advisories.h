// The advisory feed for the location and its level indicator.
#pragma once

extern int Warning_flag; // current advisory level, 0 (none) to 4
