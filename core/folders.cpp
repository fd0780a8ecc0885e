#include "core/folders.h"

#include "platform/os/system.h"

std::string Data_dir;       // the user's data folder
std::string Directory_data; // settings and downloaded feeds
std::string Directory_csv;  // default folder of data.csv
std::string Directory_name; // the program's folder with its support files

void Make_data_folders() {
    Data_dir = UserDataFolder();
    Directory_data = Data_dir + "/data";
    Directory_csv = Data_dir + "/csv";
    MakeDir(Data_dir);
    MakeDir(Directory_data);
    MakeDir(Directory_csv);
}
