// One running copy per user and data folder.
//
// The first copy takes a lock on its data folder (released by the kernel
// however the process ends, a crash too) and listens on a local socket in
// the user's runtime folder whose name comes from that data folder. A later
// start with the same data folder hands its request to the running copy over
// that socket and ends; starts with other data folders (tests with their own
// temporary homes) never meet.
#pragma once

#include <string>

// What a later start asks of the running copy.
struct InstanceRequest {
    bool show = true;             // false for --hidden: nothing visible happens
    std::string activation_token; // the desktop's XDG_ACTIVATION_TOKEN (Wayland)
    std::string startup_id;       // the desktop's DESKTOP_STARTUP_ID (X11)
};

enum class InstanceClaim {
    First,      // this process runs the program; the lock is held
    HandedOver, // a running copy took the request; end with status 0
    Unreachable // a copy holds the lock but could not be reached; the fault says why
};

// Why a copy that holds the lock could not be reached. A later start finds
// it before any catalogue is loaded, so it is worded only when shown.
struct InstanceFault {
    std::string data_folder;
    std::string holder;      // the running copy's process id, "" when unknown
    const char* reason = ""; // a catalogue text (TR_NOOP) with %1 and %2 from below
    std::string reason_values[2];
};

// The message of an unreachable copy, in the program's language.
std::string InstanceFaultText(const InstanceFault& fault);

// The request of this start, from its command line and environment.
InstanceRequest ThisStartRequest(bool hidden);

// Before the user interface exists: hands `request` to the copy running on
// `dataFolder`, or takes the folder's lock and opens the socket for later
// starts. Creates the folder when it is missing.
InstanceClaim ClaimSingleInstance(const std::string& dataFolder, const InstanceRequest& request,
                                  InstanceFault& fault);

// Once the user interface exists: every request of a later start reaches
// `handler` on the user-interface thread (after the running copy has
// answered it, so the later start ends at once).
using InstanceRequestFn = void (*)(const InstanceRequest& request);
void ListenForLaterStarts(InstanceRequestFn handler);

// Closes the socket and releases the lock (the end of the program; tests).
void ReleaseSingleInstance();

// The socket a copy on `dataFolder` listens on ("" when no private runtime
// folder can be had).
std::string SingleInstanceSocketPath(const std::string& dataFolder);
