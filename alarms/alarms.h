// Threshold alarms on measured values of the live station or of every
// station, and the sounds of the alarms and of the advisory levels.
#pragma once

inline constexpr int kAlarmRows = 8;   // alarm rows 1 to 8
inline constexpr int kWarningRows = 4; // advisory-sound rows 1 to 4, one per level
inline constexpr int kAlarmParams = 12;

// Settings, read from the alarm view (or its saved state until the view is
// first shown); element 0 is never used.
extern int Alarm_parameter[kAlarmRows + 1];   // 0 off, else a parameter number from 2 to 10
extern int Alarm_station[kAlarmRows + 1];     // 0 the live station only, else every station
extern float Alarm_min_value[kAlarmRows + 1]; // lower limit, user's unit
extern float Alarm_max_value[kAlarmRows + 1]; // upper limit, user's unit
extern char Alarm_soundfile[kAlarmRows + 1][260];
extern int Alarm_on[kWarningRows + 1]; // the sound of advisory level j is switched on
extern char Alarm_wsoundfile[kWarningRows + 1][260];
extern int Alarm_timer; // minutes between alarm checks; 0: only the first check after start

// State of the last evaluation.
extern int Alarm_flag;          // 1 while at least one alarm row is in alarm
extern char Alarm_message[200]; // "No Alarms" or "Alarms: " and the names in alarm
extern int Last_alarm_flag;     // Alarm_flag at the end of the previous evaluation
// Snapshot of the station values, [parameter number][station 1 to 200], user's units.
extern float AlarmData[kAlarmParams][201];

// Fills the parameter rings, keeping their values, and lights the lamps of
// the rows in alarm.
void Initialize_alarm_panel();
// Reads every alarm setting from the alarm view, or from its saved state
// while the view is not built.
void Get_alarm_settings();
// Evaluates every alarm row against the stations of the last feed.
void Alarm_update();
// Alarm_update on the minutes that are multiples of Alarm_timer, once per
// minute, and once at the first call of the run.
void Alarm_update_when_due();
// Plays the sound of an advisory level when it is switched on.
void Play_warning(int level);
// Plays a sound file: a ".wav" file (in any case) as a sound, any other file
// opened with the desktop's handler.
void Alarm_play_file(const char* path);

int Alarm_callback(int panel, int control, int event, void* callbackData, int eventData1,
                   int eventData2);
int Alarm_timer_callback(int panel, int control, int event, void* callbackData, int eventData1,
                         int eventData2);
int Browse_sound(int panel, int control, int event, void* callbackData, int eventData1,
                 int eventData2);
int Wbrowse_alarm(int panel, int control, int event, void* callbackData, int eventData1,
                  int eventData2);
int Test_alarm(int panel, int control, int event, void* callbackData, int eventData1,
               int eventData2);
int Alarm_panel(int panel, int control, int event, void* callbackData, int eventData1,
                int eventData2);
void Register_alarm_callbacks();
