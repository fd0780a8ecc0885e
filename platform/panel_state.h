// Saved panel states: the values of every control of a panel, kept in one
// settings file under an integer index. Several indexes live side by side in
// the file; values come back exactly as saved (doubles to the last bit, list
// contents included). The file is replaced atomically, and a damaged file is
// detected by its checksum, so a recall either restores a whole record or
// fails without touching the panel.
#pragma once

#include <string>

// 0 on success, or a negative UiStatus.
int SavePanelState(int panel, const std::string& file, int index);
// 0 on success; UI_ERR_STATE_MISSING when the file holds no such index or does
// not exist; UI_ERR_STATE_FILE when the file is damaged.
int RecallPanelState(int panel, const std::string& file, int index);
