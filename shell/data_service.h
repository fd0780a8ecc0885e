// The program's own weather data service. When the feed host is the one the
// shipped settings name (the service's loopback address) and nothing answers
// there at start, the program starts pelu-feedserver from its own folder,
// waits until it listens, and ends it at exit; the service also ends by
// itself when the program dies. A service that already answers (the user's
// own, or the desktop session's unit) is used and never ended. When the
// service cannot start, the status strip says why. The start does not wait
// for the service: the first window shows at once, and the downloads wait
// (on their workers) until the service listens or has failed.
#pragma once

#include <string>

extern int Data_service_pid;       // the service this program started; 0: none
extern int Data_service_autostart; // 1: start the service when it is needed (tests: 0)

// How long the start waits for the service to listen, in milliseconds.
inline constexpr int kData_service_wait_ms = 5000;

// At start, after the program options are read.
void Start_data_service();
// Whether the service started above has not yet said that it listens (nor
// failed); user-interface thread.
bool Data_service_starting();
// At exit: ends the service this program started.
void Stop_data_service();
// The loopback port of a feed host ("http://127.0.0.1:8765" gives 8765), or 0
// for an address that is not an http address of this machine with a port.
int Data_service_port(const std::string& feedHost);
// The feed host the shipped settings name: the program's folder's
// data/setup.bin, or the options panel's own default.
std::string Data_service_shipped_host();
