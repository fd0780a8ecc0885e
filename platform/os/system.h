// Files, folders, the clock and desktop services, as the subsystems need them.
#pragma once

#include <ctime>
#include <string>

// ---- Folders and files ------------------------------------------------------

// The user's data folder for this program: $XDG_DATA_HOME/pelu, by default
// ~/.local/share/pelu.
std::string UserDataFolder();
// The folder of the running executable.
std::string GetProjectDir();
int MakeDir(const std::string& path); // 0 when the folder exists afterwards, else negative
int CopyFile(const std::string& from, const std::string& to); // 0 or negative
int DeleteFile(const std::string& path);                      // 0 or negative
// 0 and the size when the file exists, negative otherwise.
int GetFileSize(const std::string& path, long& size);
bool FileExists(const std::string& path);
// Writes `data` to `path` through a temporary file and a rename, so readers
// see the old or the new content, never a part. 0 or negative.
int WriteFileAtomically(const std::string& path, const std::string& data);
// The same without waiting for the disk: for a file made again every few
// seconds (the tray icon), where a write lost to a power cut costs nothing
// and a wait on the disk would stall the window.
int WriteFileAtomicallyNoSync(const std::string& path, const std::string& data);
// Makes a finished temporary file (written and closed by the caller) the file
// at `path`: flushed to disk, then renamed over it. On failure the temporary
// file is removed and the old file stays. 0 or negative.
int ReplaceFileAtomically(const std::string& temporaryPath, const std::string& path);
// A file the program could not write (a full disk, a read-only folder): the
// old file stays, and the handler the program registered is called once per
// run, on the user-interface thread, with the folder (or the path when it has
// none). Any thread.
void Report_write_failure(const std::string& path);
// The program's answer to a write failure (it tells the user); tests register
// their own. nullptr: failures are only remembered.
using WriteFailureFn = void (*)(const std::string& folder);
void SetWriteFailureHandler(WriteFailureFn handler);
// Whether a failure was reported in this run; forgets it (tests).
bool Write_failure_reported();
void Reset_write_failure_report();
// Tests: called with the written temporary file just before the rename; when
// it returns false the write stops there, as if the program had died.
using BeforeRenameFn = bool (*)(const std::string& temporaryPath);
void SetBeforeRenameHook(BeforeRenameFn hook);

// ---- Clock --------------------------------------------------------------------

// The wall clock the program reads. Tests replace it; nullptr restores the real one.
using ClockFn = time_t (*)();
void SetClock(ClockFn clock);
time_t CurrentTime();
void GetSystemDate(int& month, int& day, int& year);
void GetSystemTime(int& hours, int& minutes, int& seconds);
double Timer(); // seconds since the program started
void Delay(double seconds);

// ---- Desktop services -----------------------------------------------------------

// The "start with the desktop session" entry ($XDG_CONFIG_HOME/autostart/pelu.desktop).
// Reading returns 0 and whether the entry is enabled, or negative when there is no entry.
int ReadStartupEntry(bool& enabled);
// Writes the entry, present and enabled when `enabled`, present but disabled otherwise.
int WriteStartupEntry(bool enabled, const std::string& programPath);

// Opens a web page or document with the desktop's default handler (no shell).
// Tests replace the opener; nullptr restores the desktop's.
using OpenerFn = bool (*)(const std::string& target);
void SetDocumentOpener(OpenerFn opener);
int OpenDocument(const std::string& target);
// Whether the address is a web page (http or https, in any case): the only
// kind of address from a feed, a brand file or a page that may be opened.
bool IsWebAddress(const std::string& url);
// Opens a web page through OpenDocument; any other address (a local file, a
// program, another scheme) is refused with -1.
int OpenWebPage(const std::string& url);
