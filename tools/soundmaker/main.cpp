// Build-time tool: synthesises the alarm and advisory sounds as short WAV
// files (16-bit mono PCM), each clearly different from the others.
//
//   pelu-soundmaker OUTPUT_FOLDER
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr int kRate = 22050;
constexpr double kPi = 3.14159265358979323846;

// A sample from -1 to 1 at time t (seconds).
using Wave = std::function<double(double t)>;

struct Sound {
    const char* name;
    double seconds;
    Wave wave;
};

// Soft start and end, so no sound begins or ends with a click.
double Envelope(double t, double length) {
    const double edge = 0.01;
    if (t < edge) return t / edge;
    if (length - t < edge) return (length - t) / edge;
    return 1.0;
}

double Tone(double t, double hz) {
    return std::sin(2 * kPi * hz * t);
}

const Sound kSounds[] = {
    // The default: a quick rising chirp, twice.
    {"chirp", 0.5,
     [](double t) {
         const double u = std::fmod(t, 0.25);
         if (u > 0.18) return 0.0;
         return 0.8 * std::sin(2 * kPi * (1200 * u + 6000 * u * u));
     }},
    // A bell: a struck tone that fades, with a few overtones.
    {"bell", 1.2,
     [](double t) {
         const double fade = std::exp(-3.5 * t);
         return fade * (0.6 * Tone(t, 880) + 0.25 * Tone(t, 1760) + 0.15 * Tone(t, 2640));
     }},
    // Three short beeps.
    {"beeps", 0.75, [](double t) { return std::fmod(t, 0.25) < 0.12 ? 0.7 * Tone(t, 1000) : 0.0; }},
    // A siren: two tones that alternate.
    {"siren", 1.6, [](double t) { return 0.7 * Tone(t, std::fmod(t, 0.4) < 0.2 ? 740 : 988); }},
    // A low horn for the most severe warnings.
    {"horn", 1.0,
     [](double t) {
         const double s = Tone(t, 220) + 0.5 * Tone(t, 440) + 0.3 * Tone(t, 660);
         return std::fmod(t, 0.5) < 0.38 ? 0.45 * s : 0.0;
     }},
};

void Put(std::string& out, uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        out += static_cast<char>((v >> (8 * i)) & 0xFF);
}

std::string Wav_bytes(const Sound& sound) {
    const int count = static_cast<int>(sound.seconds * kRate);
    std::string data;
    for (int i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kRate;
        double v = sound.wave(t) * Envelope(t, sound.seconds);
        v = std::fmax(-1.0, std::fmin(1.0, v));
        Put(data, static_cast<uint16_t>(static_cast<int16_t>(std::lround(v * 32000))), 2);
    }
    std::string out = "RIFF";
    Put(out, 36 + static_cast<uint32_t>(data.size()), 4);
    out += "WAVEfmt ";
    Put(out, 16, 4);        // format block size
    Put(out, 1, 2);         // PCM
    Put(out, 1, 2);         // mono
    Put(out, kRate, 4);     // samples a second
    Put(out, kRate * 2, 4); // bytes a second
    Put(out, 2, 2);         // bytes a sample
    Put(out, 16, 2);        // bits a sample
    out += "data";
    Put(out, static_cast<uint32_t>(data.size()), 4);
    return out + data;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pelu-soundmaker OUTPUT_FOLDER\n");
        return 2;
    }
    for (const Sound& sound : kSounds) {
        const std::string path = std::string(argv[1]) + "/" + sound.name + ".wav";
        const std::string bytes = Wav_bytes(sound);
        FILE* f = std::fopen(path.c_str(), "wb");
        const bool ok = f && std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
        if (f && std::fclose(f) != 0) return 1;
        if (!ok) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
