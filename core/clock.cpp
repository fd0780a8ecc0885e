#include "core/clock.h"

#include "platform/os/system.h"

int Month, Day, Yyyy, Hour, Minute, Second; // local date and time of the last read

void Read_date_and_time() {
    GetSystemDate(Month, Day, Yyyy);
    GetSystemTime(Hour, Minute, Second);
}
