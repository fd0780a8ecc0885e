// Child processes that run beside the program and must not outlive it (the
// program's own data service), and the question whether anything answers at
// a loopback port.
#pragma once

#include <string>
#include <vector>

// Starts `program` with `args` (an argument vector, no shell) and waits up
// to `timeoutMs` for a line of its output that starts with `readyPrefix`.
// The child ends when the program ends, however it ends (a clean exit, a
// signal, a crash, kill -9): it is started with a signal at its parent's
// death. Call it from the thread that lives as long as the program (the
// user-interface thread), since that signal follows the starting thread.
// Returns the child's process id, or 0 with `error` in plain words: the last
// line the child wrote before it ended, or why it did not run.
int StartChildProcess(const std::string& program, const std::vector<std::string>& args,
                      const std::string& readyPrefix, int timeoutMs, std::string& error);

// The two halves of StartChildProcess, for a caller that must not wait: the
// start (on the long-lived thread, as above), which returns the child's
// process id and the descriptor its output is read from, or 0 with `error`;
// and the wait for the ready line, on any thread, which closes `output` and
// returns whether the line came, else `error` says why (the child is left
// running: the caller ends it with EndChildProcess).
int LaunchChildProcess(const std::string& program, const std::vector<std::string>& args,
                       int& output, std::string& error);
bool AwaitChildReady(int output, const std::string& readyPrefix, int timeoutMs, std::string& error);

// Ends a child started above: asks it to stop, and after `graceMs` stops it
// for good; then collects it. Nothing for a pid of 0 or less.
void EndChildProcess(int pid, int graceMs);

// Whether a process accepts connections at 127.0.0.1:`port`; a port where
// nothing listens refuses at once, so the wait is only for a busy listener.
bool LoopbackPortAnswers(int port, int timeoutMs);
