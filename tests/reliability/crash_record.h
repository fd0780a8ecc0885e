// The self-checking files of the crash test: "gen N size S" on the first
// line, S bytes that follow from N, and "end N" last. A file cut anywhere, or
// two generations mixed, fails the check.
#pragma once

#include <cstdio>
#include <string>

inline std::string Crash_record(int generation, size_t size) {
    std::string text = "gen " + std::to_string(generation) + " size " + std::to_string(size) + "\n";
    for (size_t i = 0; i < size; ++i)
        text += (i % 64 == 63) ? '\n' : static_cast<char>('a' + (i * 7 + generation) % 26);
    return text + "end " + std::to_string(generation) + "\n";
}

// The generation of a whole record, or -1 when the text is not one.
inline int Crash_record_generation(const std::string& text) {
    int generation = -1;
    size_t size = 0;
    if (std::sscanf(text.c_str(), "gen %d size %zu", &generation, &size) != 2) return -1;
    return text == Crash_record(generation, size) ? generation : -1;
}
