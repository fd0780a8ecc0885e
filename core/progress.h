// The loading meters of the web views: each view reports its load into a
// slot of its own, and the status strip's overall meter sums the slots.
#pragma once

// The slots: 1 the map pane, 2 the brand icon, 6 the banner, 7 the top-left
// logo, 8 the top-right pane.
inline constexpr int kProgressSlots = 12;
extern int Progress[kProgressSlots];     // bytes received by each slot's load (0 when none runs)
extern int Progress_max[kProgressSlots]; // bytes expected by each slot's load

// Shows the status strip's overall meter from the slots.
void Show_overall_progress();
