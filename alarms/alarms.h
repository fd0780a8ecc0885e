// Threshold alarms on measured values.
#pragma once

void Initialize_alarm_panel();
void Get_alarm_settings();
void Alarm_update();

extern int Alarm_flag;  // 1 while at least one alarm row is in alarm
extern int Alarm_timer; // minutes between alarm checks; 0: only the first check after start
