// Deterministic hashing and smooth noise for the demo data service. Every
// generated value comes from these, so one seed and one clock always give the
// same answer.
#pragma once

#include <cmath>
#include <cstdint>
#include <string_view>

namespace feedserver {

inline uint64_t mix64(uint64_t x) {
    x += 0x9E3779B97F4A7C15ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    return x ^ (x >> 31);
}

inline uint64_t hash_text(std::string_view text) {
    uint64_t h = 0xCBF29CE484222325ull; // FNV-1a, then mixed
    for (unsigned char c : text)
        h = (h ^ c) * 0x100000001B3ull;
    return mix64(h);
}

inline uint64_t hash_combine(uint64_t a, uint64_t b) {
    return mix64(a ^ mix64(b));
}

// A value in [0, 1).
inline double unit_interval(uint64_t h) {
    return double(h >> 11) * (1.0 / 9007199254740992.0);
}

inline double unit_of(uint64_t key, int64_t n) {
    return unit_interval(hash_combine(key, uint64_t(n)));
}

// Value noise in [0, 1): random values at whole x, eased in between, so a
// quantity drifts smoothly instead of jumping from one minute to the next.
inline double smooth_noise(uint64_t key, double x) {
    double cell = std::floor(x);
    double f = x - cell;
    double a = unit_of(key, int64_t(cell));
    double b = unit_of(key, int64_t(cell) + 1);
    double s = f * f * (3.0 - 2.0 * f);
    return a + (b - a) * s;
}

} // namespace feedserver
