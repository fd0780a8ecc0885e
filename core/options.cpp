#include "core/options.h"

#include <cstdio>
#include <initializer_list>

// Each option's meaning is in options.h; the values start as the defaults.
int Update_timer, Start_hidden, Run_startup, Balloon_sw, Balloon_top, Notify_desktop, Close_action;
char Feed_host[201], Map_host[201], Radar_host[201], Icon_host[201], Maker_site[201],
    Map_service[201];

void Default_program_options() {
    for (char* address : {Feed_host, Map_host, Radar_host, Icon_host, Maker_site, Map_service})
        std::snprintf(address, 201, "%s", kDefault_service_address);
    Update_timer = 10;
    Start_hidden = Run_startup = Balloon_sw = Balloon_top = Close_action = 0;
    Notify_desktop = 1;
}

// The defaults hold from the start, before the options panel is read.
static const bool kDefaults_set = (Default_program_options(), true);
