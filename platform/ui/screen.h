// The screen the program shows on.
#pragma once

// Device pixels per pixel of the primary screen: 1 on an ordinary screen,
// 1.5 or 2 on a scaled (HiDPI) one.
double Screen_scale();
