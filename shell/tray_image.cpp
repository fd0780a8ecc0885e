#include "shell/tray_image.h"

int Tray_flag;

// Filled when the tray temperature icon is built.
void Start_tray_icon_image() {}
void Update_tray() {}
