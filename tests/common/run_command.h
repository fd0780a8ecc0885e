// Runs a built program the way a user does, for black-box tests.
#pragma once

#include <string>

struct Command_result {
    int status = -1;    // exit status; -1 when the command did not end normally
    std::string output; // what it wrote (the command line decides which streams)
};

// Runs `command` through the shell (the tests' own command lines, with fixed
// arguments) and captures its standard output.
Command_result Run_command(const std::string& command);
