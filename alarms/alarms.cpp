#include "alarms/alarms.h"

int Alarm_flag;  // 1 while at least one alarm row is in alarm
int Alarm_timer; // minutes between alarm checks; the alarm settings fill it

// Filled when the alarms are built.
void Initialize_alarm_panel() {}
void Get_alarm_settings() {}
void Alarm_update() {}
