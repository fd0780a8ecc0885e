// The folders every part of the program reads and writes: the user's data
// folder and the program's own folder with its support files.
#pragma once

#include <string>

// Set once at start (Make_data_folders and the start-up's support-folder
// search); read everywhere else. Full paths, "/" separators, no trailing "/".
extern std::string Data_dir;       // the user's data folder: $XDG_DATA_HOME/pelu
extern std::string Directory_data; // Data_dir/data: settings and downloaded feeds
extern std::string Directory_csv;  // Data_dir/csv: default folder of the CSV file
extern std::string Directory_name; // the program's folder, with the support files

// The panel file's name; LoadPanel finds it in Directory_name.
inline constexpr const char* kPanelFile = "menu.uir";

// The catalogues of the program's languages: Directory_name/translations.
inline std::string Translations_folder() {
    return Directory_name + "/translations";
}

// Fills Data_dir, Directory_data and Directory_csv from the desktop's data
// folder and creates them.
void Make_data_folders();
