// Threshold alarms on measured values.
#pragma once

void Initialize_alarm_panel();
void Get_alarm_settings();
