// One desktop notification when the advisory level rises or alarms start: a
// tray icon that blinks is easy to miss.
#pragma once

// Shows `summary` as a notification from the tray icon, when the option is on.
void Notify_alert(const char* summary);
