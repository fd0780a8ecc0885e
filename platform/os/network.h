// The network's state, as the downloads need it.
#pragma once

#include <string>

// Whether the computer is on a network: a non-loopback interface is up.
// Tests force the answer with SetNetworkOverride(0 or 1); -1 asks the system;
// kNetworkLoopbackOnly plays a machine whose only interface is loopback.
inline constexpr int kNetworkLoopbackOnly = 2;
bool InternetGetConnectedState();
void SetNetworkOverride(int connected);
int NetworkOverride();
// Whether the host of `url` is this machine: a loopback address, "localhost",
// or a name that /etc/hosts gives a loopback address. Never asks a name
// server, so it costs nothing on the user-interface thread.
bool Host_is_loopback(const std::string& url);
