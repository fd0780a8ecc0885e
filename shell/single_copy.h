// One Pelu per user session: a later start hands its request to the running
// copy (which shows its window) and ends.
#pragma once

// Before the user interface exists. Returns -1 when this start runs the
// program; otherwise the status this start ends with: 0 when a running copy
// took the request, 1 when a copy holds the data folder but could not be
// reached (after a dialog saying why).
int Claim_single_copy(bool hidden);
// Once the user interface exists: later starts show and raise the main
// window (--hidden ones do nothing visible).
void Listen_for_later_starts();
// Closes the socket and releases the data folder's lock.
void Release_single_copy();
