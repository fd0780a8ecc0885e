// Canvases: controls the program draws on. What is drawn stays until the
// canvas is cleared, kept as shapes rather than pixels, so a scaled screen
// draws it again sharp at its own resolution. Coordinates are the canvas's
// pixels from its top left corner, as panel sizes are.
//
// A canvas takes the keyboard focus; its callback hears the mouse moving
// over it (EVENT_MOUSE_MOVE, x and y as event data), a click
// (EVENT_LEFT_CLICK, x and y), the mouse leaving it (EVENT_MOUSE_LEAVE) and
// the keys that move through a chart (EVENT_KEYPRESS with a Canvas_key).
#pragma once

#include <string>
#include <vector>

struct CanvasPoint {
    float x, y;
};
struct CanvasRect {
    float left, top, width, height;
};
enum class CanvasAlign { Left, Center, Right };

// Events of a canvas beside the common ones of platform/ui.h.
enum Canvas_event : int {
    EVENT_MOUSE_MOVE = 16,  // event data: x and y
    EVENT_MOUSE_LEAVE = 17, // the mouse left the canvas
};

// Event data 1 of EVENT_KEYPRESS on a canvas.
enum Canvas_key : int { CANVAS_KEY_LEFT = 1, CANVAS_KEY_RIGHT, CANVAS_KEY_HOME, CANVAS_KEY_END };

// Forgets everything drawn and fills the canvas with `color` (0xRRGGBB).
int CanvasClear(int panel, int control, int color);
// `alpha` from 0 (not drawn) to 255 (opaque).
int CanvasFillRect(int panel, int control, CanvasRect r, int color, int alpha = 255);
int CanvasFillPolygon(int panel, int control, const std::vector<CanvasPoint>& points, int color);
// A line through the points, `width` pixels wide, dashed or solid.
int CanvasDrawLine(int panel, int control, const std::vector<CanvasPoint>& points, int color,
                   float width, bool dashed = false);
// One line of text in `r`, aligned in it and centred from top to bottom.
int CanvasDrawText(int panel, int control, CanvasRect r, const std::string& text, int color,
                   CanvasAlign align, int points = 8, bool bold = false);
// An image file (BMP, PNG, ICO, GIF) fitted into `r`; a file that cannot be
// read draws nothing.
int CanvasDrawImage(int panel, int control, CanvasRect r, const std::string& file);

// The colours of the desktop's theme behind and on a canvas: a dark theme
// gives a dark background and light text.
int CanvasThemeColors(int panel, int control, int& background, int& text);

// What a screen reader adds to the canvas's name (a chart's chosen point);
// a change is announced at once.
int CanvasSetDescription(int panel, int control, const std::string& text);
int CanvasGetDescription(int panel, int control, std::string& text);
