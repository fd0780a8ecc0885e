// A trace of the start for whoever tunes it: with PELU_START_TRACE set in
// the environment, each step of the start writes one line to standard error
// with the time since the process began and what the step itself took, in
// wall-clock and in processor time.
// Silent and nearly free otherwise.
#pragma once

// Marks the end of the step named `step` (a literal).
void Start_trace(const char* step);
