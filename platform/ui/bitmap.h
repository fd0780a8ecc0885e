// Bitmaps: pictures held by the platform under an integer handle, taken from
// a panel's look or a file, shown on buttons and saved as BMP files.
#pragma once

#include <string>

// Each returns 0 and a new bitmap handle (> 0), or a negative status.
int GetPanelDisplayBitmap(int panel, int& bitmap); // the panel as it is drawn now
int GetBitmapFromFile(const std::string& path, int& bitmap);
// The picture a button shows beside its caption (0 when it has none).
int GetCtrlBitmap(int panel, int control, int& bitmap);

// Shows the bitmap on a button, beside its caption; bitmap 0 removes it.
int SetCtrlBitmap(int panel, int control, int bitmap);
// Writes the bitmap as a BMP file, replacing the old file atomically.
int SaveBitmapToFile(const std::string& path, int bitmap);
int GetBitmapSize(int bitmap, int& width, int& height);
int DiscardBitmap(int bitmap);
