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

// The value one control of a panel that need not be loaded would show once
// the panel is loaded and its state recalled: the saved value, else the panel
// file's initial value. The panel file `panelFile` names control `control` of
// panel `panelNumber`, as LoadPanel would build it; a list gives the value of
// its chosen item. Views built only when first shown read their settings
// this way until then. 0 on success; UI_ERR_STATE_MISSING when there is no
// value at all; UI_ERR_STATE_FILE when the file is damaged (the value is then
// the initial one, as a built panel keeps it when its recall fails);
// UI_ERR_BAD_HANDLE when the panel file has no such control.
int RecallSavedValue(const std::string& file, int index, const std::string& panelFile,
                     int panelNumber, int control, int& value);
int RecallSavedValue(const std::string& file, int index, const std::string& panelFile,
                     int panelNumber, int control, double& value);
int RecallSavedValue(const std::string& file, int index, const std::string& panelFile,
                     int panelNumber, int control, std::string& value);
