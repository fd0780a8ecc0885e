// The sun and moon times of the live station, on the live panel.
#pragma once

// Computes today's sun and moon times at the live station and shows them.
void Calc_sun_moon(int month, int day, int year);
