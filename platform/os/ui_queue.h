// The way from worker threads to the user-interface thread: `call` runs there
// in its next round of events, in the order posted, and wakes a sleeping loop.
// Started with the application object (InitUserInterface). Private to the
// platform layer; the subsystems post through PostToUserInterfaceThread.
#pragma once

#include <functional>

namespace platform {

void Start_user_interface_queue();
void Post_to_user_interface(std::function<void()> call);

} // namespace platform
