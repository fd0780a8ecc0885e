#include "shell/refresh.h"

#include "branding/branding.h"
#include "shell/views.h"

void Refresh_all() {
    Refresh_icon_flag = 1;
    Update_banner();
    Update_logo();
    Menu_last = -1;
    Menu_callback();
    Update_all();
    Update_brandicon();
}

// Filled when downloads and the refresh cycle are built.
void Update_all() {}
