// The program's command line: --help, --version and --hidden, read before the
// user interface starts, so that --help and --version work without a display.
#pragma once

struct ProgramCommandLine {
    bool hidden = false; // --hidden: start in the tray, the main window not shown
};

// Exit status for a command line the program does not understand.
inline constexpr int kCommandLineUsageError = 2;

// Reads argv into `line`. Returns -1 when the program should go on and start;
// otherwise it has printed the help or the version (returns 0) or a one-line
// error on standard error (returns kCommandLineUsageError).
int ReadProgramCommandLine(int argc, char** argv, ProgramCommandLine& line);
