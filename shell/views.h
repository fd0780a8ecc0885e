// The view switch of the main window, its toolbar and its size rule.
#pragma once

extern int Menu;          // the current view: menu item 14 (live) to 21 (hourly)
extern int Menu_last;     // the view of the previous switch; -1 forces a full switch
extern int MenuHandle;    // the main window's menu bar
extern int ToolbarHandle; // the toolbar under it

void MenuCallback(int menuBar, int menuItem, void* callbackData, int panel);
void Menu_callback();
void Resize_panel();
void ConstructToolbar();
