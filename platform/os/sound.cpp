// Sounds on libcanberra, which plays a file on its own thread and reports the
// end through a callback; a flag keeps a second sound from starting meanwhile.
#include "platform/os/sound.h"

#include <canberra.h>
#include <dlfcn.h>

#include "platform/os/dynamic_library.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <mutex>

namespace {

std::atomic<bool> g_playing{false};
std::atomic<int64_t> g_started_ms{0}; // when the current sound started, steady clock

// A sound whose end was never reported (a stuck sound server) stops holding
// back new sounds after this long; no alarm sound lasts anywhere near it.
constexpr int64_t kLongestSoundMs = 60000;

int64_t Now_ms() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void Sound_finished() {
    g_playing = false;
}

void Canberra_finished(ca_context*, uint32_t, int, void*) {
    Sound_finished();
}

// libcanberra's entry points: the library is opened with the first sound,
// not at the program's start, which needs none of it (nor the sound-file
// and database libraries it brings).
struct Canberra_library {
    decltype(&ca_context_create) context_create;
    decltype(&ca_context_change_props) context_change_props;
    decltype(&ca_context_open) context_open;
    decltype(&ca_context_destroy) context_destroy;
    decltype(&ca_context_play_full) context_play_full;
    decltype(&ca_proplist_create) proplist_create;
    decltype(&ca_proplist_sets) proplist_sets;
    decltype(&ca_proplist_destroy) proplist_destroy;
};

bool Canberra_open(Canberra_library& ca) {
    void* library = dlopen("libcanberra.so.0", RTLD_NOW | RTLD_LOCAL);
    return library && platform::Resolve_symbol(library, "ca_context_create", ca.context_create) &&
           platform::Resolve_symbol(library, "ca_context_change_props", ca.context_change_props) &&
           platform::Resolve_symbol(library, "ca_context_open", ca.context_open) &&
           platform::Resolve_symbol(library, "ca_context_destroy", ca.context_destroy) &&
           platform::Resolve_symbol(library, "ca_context_play_full", ca.context_play_full) &&
           platform::Resolve_symbol(library, "ca_proplist_create", ca.proplist_create) &&
           platform::Resolve_symbol(library, "ca_proplist_sets", ca.proplist_sets) &&
           platform::Resolve_symbol(library, "ca_proplist_destroy", ca.proplist_destroy);
}

Canberra_library g_ca; // filled with the context below

// One context for the whole run, opened on first use. Without the library or
// a sound device it stays null and every sound is silently skipped.
ca_context* Canberra_context() {
    static std::once_flag once;
    static ca_context* context = nullptr;
    std::call_once(once, [] {
        if (!Canberra_open(g_ca)) return;
        ca_context* c = nullptr;
        if (g_ca.context_create(&c) != CA_SUCCESS) return;
        g_ca.context_change_props(c, CA_PROP_APPLICATION_NAME, "Pelu", CA_PROP_APPLICATION_ID,
                                  "pelu", nullptr);
        if (g_ca.context_open(c) != CA_SUCCESS) {
            g_ca.context_destroy(c);
            return;
        }
        context = c;
    });
    return context;
}

bool Canberra_player(const std::string& path, void (*)()) {
    ca_context* c = Canberra_context();
    if (!c) return false;
    ca_proplist* props = nullptr;
    if (g_ca.proplist_create(&props) != CA_SUCCESS) return false;
    g_ca.proplist_sets(props, CA_PROP_MEDIA_FILENAME, path.c_str());
    g_ca.proplist_sets(props, CA_PROP_MEDIA_ROLE, "event");
    // The file may change between two alarms: no cached copy.
    g_ca.proplist_sets(props, CA_PROP_CANBERRA_CACHE_CONTROL, "never");
    const int result = g_ca.context_play_full(c, 0, props, Canberra_finished, nullptr);
    g_ca.proplist_destroy(props);
    return result == CA_SUCCESS;
}

SoundPlayerFn g_player = Canberra_player;

} // namespace

int CVI_PlaySound(const std::string& path) {
    if (g_playing && Now_ms() - g_started_ms > kLongestSoundMs) g_playing = false;
    bool idle = false;
    if (!g_playing.compare_exchange_strong(idle, true)) return -1;
    g_started_ms = Now_ms();
    if (!g_player(path, Sound_finished)) {
        g_playing = false;
        return -1;
    }
    return 0;
}

bool Sound_is_playing() {
    return g_playing;
}

void SetSoundPlayer(SoundPlayerFn player) {
    g_player = player ? player : Canberra_player;
}

void Reset_sound_state() {
    g_playing = false;
}
