// Connects the subsystems at start: fills the table of calls that lower
// layers make into the shell, and gives every kind of download job its
// client (the address to fetch and what to do with the file).
#pragma once

void Connect_subsystems();
