#include "alarms/alarms.h"

// Filled when the alarms are built.
void Initialize_alarm_panel() {}
void Get_alarm_settings() {}
