// What the fuzz targets share: the program started once, off screen, in a
// temporary home, offline, with pop-ups answered silently.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// Starts the program (panels, settings, tray) without its event loop. No
// download can start: the network reads as absent, and a conditions job that
// never ends stands in flight, so every request of the conditions feed finds
// one running and returns.
void Fuzz_start_program();
// Runs the events an input left behind, as the program's loop would after a
// callback: above all the deletion of discarded panels, without which every
// input would leave its widgets behind.
void Fuzz_settle();
// Writes the bytes into a file, replacing it.
void Fuzz_write_file(const std::string& path, const uint8_t* data, size_t size);
// Directory_data + "/" + name.
std::string Fuzz_data_file(const char* name);
