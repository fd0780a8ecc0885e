// The tray icon with its pop-up menu, and the toolbar under a menu bar.
#pragma once

#include <string>
#include <vector>

// ---- Tray icon ----------------------------------------------------------------

// Mouse events on the icon arrive with eventData 0; after the pop-up menu has
// been used the callback gets TRAY_MENU_EVENT with the chosen item (0 if none).
enum : int { TRAY_MENU_EVENT = 1012 };
using TrayCallbackFn = int (*)(int iconHandle, int event, int eventData);

enum class TrayAttr { Image, Tooltip };
enum class TrayMenuAttr { Enabled };
enum class TrayItemAttr { Dimmed, Checked };

// The program's own icon, for its windows and the tray: the picture in
// `fallbackFile` at once, then, after UseThemedProgramIcon, the desktop
// theme's icon of the installed program where the theme has one (not in the
// build tree). A tray image set to `fallbackFile` shows the same icon.
void SetProgramIcon(const std::string& fallbackFile);
// Looking the icon up in the desktop's theme reads the theme's index files,
// which costs more than building the first window: the start asks for it
// once that window is on screen, and taskbars take the new icon then.
void UseThemedProgramIcon();

// Returns 0 and the handle; the icon file may be empty (no image yet).
int InstallSysTrayIcon(const std::string& iconFile, const std::string& tooltip,
                       TrayCallbackFn callback, int& iconHandle);
int SetTrayIconAttr(int iconHandle, TrayAttr attr, const std::string& value);
// The tray's picture of a short text (the temperature) on a colour, drawn
// afresh for every size a panel may ask (16 to 48 pixels, and twice those on
// scaled screens) with the text as large as each size allows; a white
// background is transparent. `file` is the same picture as a file, which
// GetTrayIconAttr reports as the image.
int SetTrayIconText(int iconHandle, const std::string& text, int background, int textColor,
                    const std::string& file);
// The sizes, in device pixels, that SetTrayIconText draws.
inline constexpr int kTrayTextSizes[] = {16, 22, 24, 32, 44, 48, 64, 96};
// One of those pictures: `size` x `size` pixels, 0xAARRGGBB, row by row.
std::vector<unsigned> DrawTrayText(const std::string& text, int background, int textColor,
                                   int size);
// The image file or tooltip last set.
int GetTrayIconAttr(int iconHandle, TrayAttr attr, std::string& value);
// A desktop notification from the tray icon (its message balloon).
int ShowTrayIconMessage(int iconHandle, const std::string& title, const std::string& text);
// Tests see the messages instead of the desktop; nullptr restores the desktop.
using TrayMessageFn = void (*)(const std::string& title, const std::string& text);
void SetTrayMessageHook(TrayMessageFn hook);
int AttachTrayIconMenu(int iconHandle);
// Appends an item; returns 0 and its index (1, 2, ...).
int InsertTrayIconMenuItem(int iconHandle, const std::string& text, int& itemIndex);
int SetTrayIconMenuAttr(int iconHandle, TrayMenuAttr attr, int value);
int SetTrayIconMenuItemAttr(int iconHandle, int itemIndex, TrayItemAttr attr, int value);
int GetTrayIconMenuItemAttr(int iconHandle, int itemIndex, TrayItemAttr attr, int& value);
int DetachTrayIconMenu(int iconHandle);
int RemoveSysTrayIcon(int iconHandle);
// Shows the icon again, so that a tray that has just appeared (a panel
// restarted) learns of it.
int ReshowSysTrayIcon(int iconHandle);
// Delivers a tray event as the desktop would (tests, and the menu's own use).
int SendTrayEvent(int iconHandle, int event, int eventData);

// ---- Toolbar ------------------------------------------------------------------

enum class ToolbarItemKind { Button, Separator };

// A toolbar under the menu bar of `panel`; returns its handle (> 0) or a negative status.
int Toolbar_New(int panel, int menuBar);
// Appends an item: a button that runs menu item `menuItem` of the toolbar's
// menu bar, showing `iconFile` and `description` as its tooltip.
int Toolbar_InsertItem(int toolbar, ToolbarItemKind kind, int active,
                       const std::string& description, int menuItem, const std::string& iconFile);
int Toolbar_Display(int toolbar);
int Toolbar_Discard(int toolbar);
// The number of items, and one item's description and menu item (0 for separators).
int Toolbar_GetNumItems(int toolbar, int& count);
int Toolbar_GetItem(int toolbar, int position, std::string& description, int& menuItem);
// Clicks item `position` (1-based) as the user would.
int Toolbar_Click(int toolbar, int position);
