// The tray icon's image: the live temperature drawn on a colour band.
#pragma once

extern int Tray_flag; // 1 while the tray icon should flash an alert

// Makes a new icon document the active one, at start.
void Start_tray_icon_image();
// Draws the live temperature into the tray icon, or flashes the alert icon.
void Update_tray();
