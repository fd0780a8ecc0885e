// The table of the feed's stations, nearest first, with pale colour tints on
// the values, greyed stale times and far distances, and links to each
// station's pages on a double click.
#pragma once

// One row of the colour scale: a score and the colour at that score.
struct Temp_color_row {
    float score;
    int red, green, blue;
};
inline constexpr int kTempColorRows = 13;
// Scores ascending; the first and last rows catch every score.
extern const Temp_color_row Temp_color_tbl[kTempColorRows];

// Rebuilds the table from MesoData[1..No_rows] and puts the records in the
// table's order, so that row r of the table is MesoData[r].
void Update_meso_table();

// A colour 0xRRGGBB for a score: the grey scale when `grey` is non-zero, the
// colour scale otherwise; every channel is at least `base`.
int Get_temp_color(float score, int base, int grey);
// The colour scale's value of one channel (2 red, 3 green, 4 blue) at a score.
float Interp_color(int channel, float score);

// The table's callback: a double click on a station identifier or a city
// opens that station's page in the web browser.
int Mesonet_table_callback(int panel, int control, int event, void* callbackData, int eventData1,
                           int eventData2);

void Register_neighborhood_callbacks();
