// The user-interface layer every subsystem talks to: panels loaded by number
// from the panel file, controls addressed by (panel handle, control id), menu
// bars, timer controls, pop-ups and the event loop. Panels are real Qt
// widgets underneath, but nothing here exposes Qt.
//
// A panel handle of 0 means "not loaded"; every call on a handle that is not
// loaded fails with a negative status and has no effect.
#pragma once

#include <string>
#include <vector>

#include "uir_ids.h"

// Status codes returned by the calls below (0 or a handle on success).
enum UiStatus : int {
    UI_OK = 0,
    UI_ERR_BAD_HANDLE = -4,    // panel, control, menu bar or item not loaded
    UI_ERR_BAD_ATTR = -5,      // attribute or value type not valid for this control
    UI_ERR_INDEX = -6,         // list index out of range
    UI_ERR_FILE = -12,         // panel file missing, unreadable or broken
    UI_ERR_NO_PANEL = -13,     // no panel of that number in the panel file
    UI_ERR_CALLBACK = -14,     // the panel file names a callback nobody registered
    UI_ERR_STATE_FILE = -93,   // settings file unreadable or damaged
    UI_ERR_STATE_MISSING = -94 // settings file holds no record for that index
};

// Event numbers delivered to callbacks.
enum UiEvent : int {
    EVENT_COMMIT = 1,
    EVENT_VAL_CHANGED = 2,
    EVENT_LEFT_CLICK = 3,
    EVENT_LEFT_DOUBLE_CLICK = 4,
    EVENT_RIGHT_CLICK = 5,
    EVENT_RIGHT_DOUBLE_CLICK = 6,
    EVENT_KEYPRESS = 7,
    EVENT_GOT_FOCUS = 8,
    EVENT_LOST_FOCUS = 9,
    EVENT_CLOSE = 11,
    EVENT_PANEL_SIZE = 12,
    EVENT_TIMER_TICK = 15,
};

using CtrlCallbackFn = int (*)(int panel, int control, int event, void* callbackData,
                               int eventData1, int eventData2);
using PanelCallbackFn = int (*)(int panel, int event, void* callbackData, int eventData1,
                                int eventData2);
using MenuCallbackFn = void (*)(int menuBar, int menuItem, void* callbackData, int panel);

// Callbacks are bound by the name the panel file gives them. Each subsystem
// registers its own before panels are loaded; a name in the panel file that
// nobody registered makes LoadPanel fail.
void RegisterCtrlCallback(const std::string& name, CtrlCallbackFn fn);
void RegisterPanelCallback(const std::string& name, PanelCallbackFn fn);
void RegisterMenuCallback(const std::string& name, MenuCallbackFn fn);

// ---- Start-up and the event loop -------------------------------------------

// Creates the application object; call once before anything else.
void InitUserInterface(int argc, char** argv);
// Folder searched for the panel file when LoadPanel gets a bare file name.
void SetPanelFileFolder(const std::string& folder);
// Runs every pending event and callback, then returns.
void ProcessSystemEvents();
// Sleeps until at least one event is pending (a timer tick, input, a finished
// job) or `max_ms` has passed; a pause that costs nothing while idle. A
// negative `max_ms` waits for the next event however long it takes: the
// program's own loop, which must wake only for its timers.
void WaitForSystemEvents(int max_ms);
// The toolkit's own event loop: runs events and callbacks, sleeping while
// idle, until a callback has set `quit` to non-zero.
void RunUserInterface(const int& quit);
// Ends the user interface: stops the web views' loads, discards every panel;
// returns `code`.
int QuitUserInterface(int code);

// ---- Panels -----------------------------------------------------------------

int LoadPanel(int parent, const std::string& file, int panelNumber);
int DisplayPanel(int panel);
int HidePanel(int panel);
// Shows a top-level panel, out of its minimised state too, and asks the
// desktop to bring it to the front. `activationToken` is the token a later
// start of the program got from the desktop (Wayland's XDG_ACTIVATION_TOKEN):
// compositors only hand the focus over with one. "" for none.
int BringPanelToFront(int panel, const std::string& activationToken);
int DiscardPanel(int panel); // returns 0, to be stored back into the handle
// Runs `fn(data)` once, in the round of events after the panel's window was
// first drawn on screen: the place for start-up work the user need not wait
// for. A panel that is not shown, or not drawn within a second, runs it in
// the next round of events.
int CallAfterPanelDrawn(int panel, void (*fn)(void* data), void* data);

enum class PanelAttr {
    Visible, // int 0/1
    Title,   // text
    Top,     // int, pixels (screen for top-level panels, parent's area for children)
    Left,
    Height, // int, pixels of the panel's own area
    Width,
    ScrollBars,       // int, ScrollBarMode
    HScrollOffset,    // int
    VScrollOffset,    // int
    ScrollAreaHeight, // int: height of the area the scroll bars move over
    ScrollAreaWidth,
    FloatOnTop,      // int 0/1: stays above other windows
    TitleBarVisible, // int 0/1
    BackColor,       // int 0xRRGGBB
    FirstControl,    // int, read only: the panel's first control, 0 when it has none
    Minimized,       // int 0/1: a top-level panel shown minimised (set 1 also shows it)
};
// Whether the windowing system honours the positions a program gives its
// windows (X11 does; on Wayland the compositor places every window).
bool WindowPositionsHonoured();

enum ScrollBarMode : int {
    SCROLL_NONE = 0,
    SCROLL_HORIZONTAL = 1,
    SCROLL_VERTICAL = 2,
    SCROLL_BOTH = 3
};

int SetPanelAttribute(int panel, PanelAttr attr, int value);
int SetPanelAttribute(int panel, PanelAttr attr, const std::string& value);
int GetPanelAttribute(int panel, PanelAttr attr, int& value);
int GetPanelAttribute(int panel, PanelAttr attr, std::string& value);

// The panel number (from the panel file) of a loaded panel, or a negative status.
int GetPanelNumber(int panel);

// ---- Controls ---------------------------------------------------------------

// Values: int, double, float and text overloads. A numeric control keeps the
// type the panel file gives it; reading it into another numeric type converts.
int SetCtrlVal(int panel, int control, int value);
int SetCtrlVal(int panel, int control, double value);
int SetCtrlVal(int panel, int control, const std::string& value);
inline int SetCtrlVal(int panel, int control, const char* value) {
    return SetCtrlVal(panel, control, std::string(value ? value : ""));
}
int GetCtrlVal(int panel, int control, int& value);
int GetCtrlVal(int panel, int control, double& value);
int GetCtrlVal(int panel, int control, float& value);
int GetCtrlVal(int panel, int control, std::string& value);
// Reads a text into a fixed-size buffer, cut to fit and always terminated.
int GetCtrlVal(int panel, int control, char* buffer, size_t size);
template <size_t N> int GetCtrlVal(int panel, int control, char (&buffer)[N]) {
    return GetCtrlVal(panel, control, buffer, N);
}

enum class CtrlAttr {
    Visible,       // int 0/1
    Dimmed,        // int 0/1
    LabelText,     // text
    TextColor,     // int 0xRRGGBB
    BackColor,     // int 0xRRGGBB
    Top,           // int
    Left,          // int
    Height,        // int
    Width,         // int
    TimerInterval, // int, milliseconds
    TimerEnabled,  // int 0/1
    Tooltip,       // text
    MinValue,      // int
    MaxValue,      // int
    OnColor,       // int 0xRRGGBB (indicators)
    Frozen,        // int 0/1: stop repainting while many changes are made
    LabelColor,    // int 0xRRGGBB: the caption of a button or toggle
    TextBgColor,   // int 0xRRGGBB: the background behind a control's text (texts, rings, lists)
    FrameColor,    // int 0xRRGGBB: the outline of a picture or an indicator
    DialColor,     // int 0xRRGGBB: the face of a dial, the background of a meter
    NeedleColor,   // int 0xRRGGBB: the needle of a dial, the bar of a meter
    FillColor,     // int 0xRRGGBB: the fill of a thermometer
    ImageFile,     // text, read only: the image file a picture shows ("" for none)
    Kind,          // text, read only: the control's kind in the panel file
    CallbackName,  // text, read only: the callback the panel file names ("" for none)
    NextControl,   // int, read only: the next control of the panel in file order, 0 after the last
    // text: what a screen reader says for the control (what a picture shows)
    AccessibleName,
};

int SetCtrlAttribute(int panel, int control, CtrlAttr attr, int value);
int SetCtrlAttribute(int panel, int control, CtrlAttr attr, const std::string& value);
int GetCtrlAttribute(int panel, int control, CtrlAttr attr, int& value);
int GetCtrlAttribute(int panel, int control, CtrlAttr attr, std::string& value);

// Sends `event` to a control's callback as if the user had caused it.
int CallCtrlCallback(int panel, int control, int event, int eventData1, int eventData2);
int CallPanelCallback(int panel, int event, int eventData1, int eventData2);

// ---- Rings and list boxes ---------------------------------------------------

int InsertListItem(int panel, int control, int index, const std::string& label, int value);
int InsertListItem(int panel, int control, int index, const std::string& label,
                   const std::string& value);
int ClearListCtrl(int panel, int control);
int DeleteListItem(int panel, int control, int index, int count);
int GetNumListItems(int panel, int control, int& count);
int GetCtrlIndex(int panel, int control, int& index);
int SetCtrlIndex(int panel, int control, int index);
int GetValueFromIndex(int panel, int control, int index, int& value);
int GetValueFromIndex(int panel, int control, int index, std::string& value);
int GetLabelFromIndex(int panel, int control, int index, std::string& label);

// ---- Menu bars --------------------------------------------------------------

enum class MenuAttr { Checked, Dimmed, ItemName };

int GetPanelMenuBar(int panel); // the menu bar handle, or 0 when the panel has none
int SetMenuBarAttribute(int menuBar, int menuItem, MenuAttr attr, int value);
int SetMenuBarAttribute(int menuBar, int menuItem, MenuAttr attr, const std::string& value);
int GetMenuBarAttribute(int menuBar, int menuItem, MenuAttr attr, int& value);
int GetMenuBarAttribute(int menuBar, int menuItem, MenuAttr attr, std::string& value);
// Runs a menu item's callback exactly as choosing it does.
int CallMenuItem(int menuBar, int menuItem);

// ---- Tables -------------------------------------------------------------------
// Rows and columns count from 1. A column holds text cells or number cells.

enum class CellType { Text, Number };
enum class CellAttr { BackColor, TextColor };

// index 1..rows+1 (or -1 for the end); count rows are inserted before index.
int InsertTableRows(int panel, int control, int index, int count);
// count -1 deletes every row from index on.
int DeleteTableRows(int panel, int control, int index, int count);
int InsertTableColumns(int panel, int control, int index, int count, CellType type);
int DeleteTableColumns(int panel, int control, int index, int count);
int GetNumTableRows(int panel, int control, int& rows);
int GetNumTableColumns(int panel, int control, int& columns);
int SetTableCellVal(int panel, int control, int row, int column, const std::string& text);
int SetTableCellVal(int panel, int control, int row, int column, double value);
int GetTableCellVal(int panel, int control, int row, int column, std::string& text);
int GetTableCellVal(int panel, int control, int row, int column, double& value);
int SetTableCellAttribute(int panel, int control, int row, int column, CellAttr attr, int value);
// value -1 when the cell has no colour of its own.
int GetTableCellAttribute(int panel, int control, int row, int column, CellAttr attr, int& value);
// Sorts rows firstRow..lastRow by keyColumn (numbers by value, texts by
// character codes), moving columns firstCol..lastCol with their rows; rows
// with equal keys keep their order.
int SortTableCells(int panel, int control, int firstRow, int lastRow, int firstCol, int lastCol,
                   int keyColumn, bool descending);
// The cell last clicked (a double click sends EVENT_LEFT_DOUBLE_CLICK with
// the row and column as event data).
int GetActiveTableCell(int panel, int control, int& row, int& column);
int SetActiveTableCell(int panel, int control, int row, int column);

// ---- Pictures and text boxes ------------------------------------------------

// Shows an image file (BMP, PNG, GIF, JPEG, ICO) in a picture control, scaled
// to fit; negative (and the picture cleared) when the file cannot be read.
int DisplayImageFile(int panel, int control, const std::string& file);
// The file a picture control shows, "" for none.
int GetImageFile(int panel, int control, std::string& file);
// Replaces a text box's contents.
int ResetTextBox(int panel, int control, const std::string& text);
// Inserts a line before `index` (-1 appends); a line end at its end is dropped.
int InsertTextBoxLine(int panel, int control, int index, const std::string& text);
int GetNumTextBoxLines(int panel, int control, int& count);
int GetTextBoxLine(int panel, int control, int index, std::string& text);

// The picture of a panel (its colour, texts and controls, drawn even while it
// is hidden) stretched into width x height pixels: 0xRRGGBB, row by row from
// the top left.
int GetPanelDisplayPixels(int panel, int width, int height, std::vector<int>& pixels);
