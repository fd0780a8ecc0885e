#include "core/options.h"

#include <cstdio>
#include <initializer_list>

int Update_timer = 10;  // minutes between regular updates; 0 is real-time mode
int Start_hidden;       // 1: start with the main window hidden
int Run_startup;        // 1: start with the desktop session
int Balloon_sw;         // 1: show the temperature balloon
int Balloon_top;        // 1: keep the balloon above other windows
int Notify_desktop = 1; // 1: notify on the desktop
// Addresses of the data service, without a trailing "/".
char Feed_host[201] = "http://127.0.0.1:8765";
char Map_host[201] = "http://127.0.0.1:8765";
char Radar_host[201] = "http://127.0.0.1:8765";
char Icon_host[201] = "http://127.0.0.1:8765";
char Maker_site[201] = "http://127.0.0.1:8765";
char Map_service[201] = "http://127.0.0.1:8765";

void Default_program_options() {
    for (char* address : {Feed_host, Map_host, Radar_host, Icon_host, Maker_site, Map_service})
        std::snprintf(address, 201, "%s", kDefault_service_address);
    Update_timer = 10;
    Start_hidden = Run_startup = Balloon_sw = Balloon_top = 0;
    Notify_desktop = 1;
}
