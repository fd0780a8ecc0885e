// Sounds: WAV files played asynchronously through the desktop's event-sound
// library. One sound at a time: while one plays, a new one is not started.
#pragma once

#include <string>

// Starts playing a WAV file and returns at once: 0 when it started, negative
// when another sound still plays or it could not start (no such file, no
// sound device). Callers treat every failure as silence.
int CVI_PlaySound(const std::string& path);
// Whether a sound started by CVI_PlaySound is still playing.
bool Sound_is_playing();

// The player behind CVI_PlaySound: starts `path` and, when it ends, calls
// `finished` once (from any thread). Returns false when it cannot start.
using SoundPlayerFn = bool (*)(const std::string& path, void (*finished)());
// Tests put in a player of their own; nullptr restores the desktop's.
void SetSoundPlayer(SoundPlayerFn player);
// Ends the current sound's turn as if it had finished (tests).
void Reset_sound_state();
