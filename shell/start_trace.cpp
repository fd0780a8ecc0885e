#include "shell/start_trace.h"

#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {

double Now_ms(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

// When the process began, on the boot-time clock: field 22 of
// /proc/self/stat, in clock ticks since boot (10 ms steps).
double Process_start_ms() {
    FILE* f = std::fopen("/proc/self/stat", "r");
    if (!f) return Now_ms(CLOCK_BOOTTIME);
    char line[1024];
    size_t n = std::fread(line, 1, sizeof line - 1, f);
    std::fclose(f);
    line[n] = '\0';
    // The program name in parentheses may hold blanks: count fields after it.
    const char* at = nullptr;
    for (const char* p = line; *p; ++p)
        if (*p == ')') at = p;
    if (!at) return Now_ms(CLOCK_BOOTTIME);
    int field = 2;
    for (const char* p = at + 1; *p && field < 22; ++p)
        if (*p == ' ') ++field, at = p;
    return std::strtod(at + 1, nullptr) * 1e3 / double(sysconf(_SC_CLK_TCK));
}

} // namespace

void Start_trace(const char* step) {
    static const bool on = std::getenv("PELU_START_TRACE") != nullptr;
    if (!on) return;
    static const double began = Process_start_ms();
    static double last = began, last_cpu = 0;
    double now = Now_ms(CLOCK_BOOTTIME), cpu = Now_ms(CLOCK_PROCESS_CPUTIME_ID);
    // The processor time is what a busy machine does not stretch.
    std::fprintf(stderr, "start %7.1f ms %+7.1f ms  cpu %7.1f ms %+7.1f ms  %s\n", now - began,
                 now - last, cpu, cpu - last_cpu, step);
    last = now;
    last_cpu = cpu;
}
