// Shared by the subcommands of pelu-inspect.
#pragma once

#include <string>

// Exit status of a subcommand given bad arguments.
constexpr int Inspect_exit_usage = 2;

// Prints "pelu-inspect: MESSAGE" on one line to standard error and returns
// Inspect_exit_usage.
int Inspect_usage_error(const std::string& message);

// A text as a JSON string literal, quotes included (bytes above 0x7F are
// taken as Latin-1, as the program's texts are).
std::string Inspect_json_string(const char* text);
