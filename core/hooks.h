// The few calls that lower layers make into the shell, which wires the
// program together: the shell fills this table at start, and a subsystem
// that needs one of these calls goes through it instead of including the
// shell. Until the shell fills it, every entry does nothing.
#pragma once

struct Shell_hooks {
    void (*Update_all)();                      // request every feed not in flight
    void (*Save_live_panel)();                 // keep the live panel's state in the settings
    void (*Switch_view)(int view);             // show a view (menu item 14 to 20)
    void (*Resize_panel)();                    // fit the main window to the current view
    void (*Notify_alert)(const char* summary); // one desktop notification
    void (*Quit_program_callback)();           // save the panels and end the event loop
    void (*Live_station_shown)();              // the live view shows its station: sun, moon, alarms
};

extern Shell_hooks Hooks;

// Every entry back to doing nothing.
void Clear_shell_hooks();
