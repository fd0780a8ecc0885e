// Files, the clock and desktop services.
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <QUrl>

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <strings.h>

#include "platform/os/system.h"
#include "platform/os/threads.h"

namespace {

// A variable that is set but empty counts as unset. With XDG_DATA_HOME unset and HOME=/home/u the
// result is /home/u/.local/share; without HOME the path is relative to the working directory.
std::string Env_folder(const char* var, const char* fallback_under_home) {
    const char* v = std::getenv(var);
    if (v && *v) return v;
    const char* home = std::getenv("HOME");
    return std::string(home ? home : ".") + "/" + fallback_under_home;
}

ClockFn g_clock = nullptr;
BeforeRenameFn g_before_rename = nullptr;

// The timer starts at the first call, and the function-local static makes that happen once even
// when threads race for it.
QElapsedTimer& Started() {
    static QElapsedTimer t = [] {
        QElapsedTimer e;
        e.start();
        return e;
    }();
    return t;
}

bool Desktop_opener(const std::string& target) {
    QUrl url = QUrl::fromUserInput(QString::fromStdString(target));
    return QDesktopServices::openUrl(url);
}
OpenerFn g_opener = Desktop_opener;

// One argument of an Exec line, quoted as desktop entries want it: inside
// double quotes a backslash escapes " ` $ and itself, the value's own escape
// rule doubles that backslash again, and a literal % is written %%.
// Control characters take the value's escapes, so the entry keeps its lines.
std::string Desktop_exec_argument(const std::string& arg) {
    std::string out = "\"";
    for (char c : arg) {
        // This chain writes only what goes before the character; the next chain adds the character
        // itself. So $ ends as two backslashes and $, a backslash as four, and % as two.
        if (c == '"' || c == '`' || c == '$')
            out += "\\\\";
        else if (c == '\\')
            out += "\\\\\\";
        else if (c == '%')
            out += '%';
        // Control characters are replaced, not prefixed: a raw line break would end the Exec line
        // and start a new one.
        if (c == '\n')
            out += "\\n";
        else if (c == '\t')
            out += "\\t";
        else if (c == '\r')
            out += "\\r";
        else
            out += c;
    }
    return out + "\"";
}

std::string Startup_entry_path() {
    return Env_folder("XDG_CONFIG_HOME", ".config") + "/autostart/pelu.desktop";
}

} // namespace

std::string UserDataFolder() {
    return Env_folder("XDG_DATA_HOME", ".local/share") + "/pelu";
}

std::string GetProjectDir() {
    if (QCoreApplication::instance()) return QCoreApplication::applicationDirPath().toStdString();
    // Without an application object the kernel's link to the running executable is resolved, and
    // section drops the last part: /opt/pelu/bin/pelu gives /opt/pelu/bin.
    return QFileInfo(QString("/proc/self/exe"))
        .canonicalFilePath()
        .section('/', 0, -2)
        .toStdString();
}

// Creates missing parents too: on a fresh account even ~/.local/share may be missing.
int MakeDir(const std::string& path) {
    return QDir().mkpath(QString::fromStdString(path)) ? 0 : -1;
}

// Through the atomic write: a copy cut short (the default settings copied at
// a first start) must never stand as a whole file.
int CopyFile(const std::string& from, const std::string& to) {
    QFile source(QString::fromStdString(from));
    if (!source.open(QIODevice::ReadOnly)) return -1;
    const QByteArray data = source.readAll();
    // readAll returns what it got even when a read fails, so only the error state tells a partial
    // copy from a whole one.
    if (source.error() != QFileDevice::NoError) return -1;
    return WriteFileAtomically(to, std::string(data.constData(), static_cast<size_t>(data.size())));
}

int DeleteFile(const std::string& path) {
    return QFile::remove(QString::fromStdString(path)) ? 0 : -1;
}

int GetFileSize(const std::string& path, long& size) {
    QFileInfo info(QString::fromStdString(path));
    if (!info.exists() || !info.isFile()) return -1;
    size = static_cast<long>(info.size());
    return 0;
}

bool FileExists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

namespace {

// A rename lasts through a power cut only once its folder is on disk too.
void Sync_folder_of(const std::string& path) {
    // "/a/b" gives "/a/". A name without a slash gives an empty folder, because npos + 1 wraps to
    // 0, and the current folder is synced instead.
    std::string folder = path.substr(0, path.find_last_of('/') + 1);
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Best effort: the new file is already in place, so a failure here is not reported.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::atomic<bool> g_write_failure_reported{false};

std::atomic<WriteFailureFn> g_write_failure_handler{nullptr};

void Call_write_failure_handler(void* data) {
    // Takes over the string that Report_write_failure allocated, so it is freed even when no
    // handler is set.
    std::unique_ptr<std::string> folder(static_cast<std::string*>(data));
    // The atomic is loaded once into a local, so the pointer tested is the pointer called even if
    // another thread changes the handler.
    if (WriteFailureFn handler = g_write_failure_handler) handler(*folder);
}

// `durable`: the data reaches the disk before the rename makes it the file.
int Replace_file(const std::string& temp, const std::string& path, bool durable) {
    bool ok = true;
    if (durable) {
        // fsync acts on the file, not on one descriptor, so a fresh read-only descriptor flushes
        // what the writer wrote through its own, already closed one.
        int fd = ::open(temp.c_str(), O_RDONLY | O_CLOEXEC);
        ok = fd >= 0 && ::fsync(fd) == 0;
        if (fd >= 0) ::close(fd);
    }
    // When the hook stops the write, the temporary file stays behind and no failure is reported.
    if (ok && g_before_rename && !g_before_rename(temp)) return -1;
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        ::unlink(temp.c_str());
        Report_write_failure(path);
        return -1;
    }
    if (durable) Sync_folder_of(path);
    return 0;
}

int Write_file_atomically(const std::string& path, const std::string& data, bool durable) {
    // The temporary file sits beside its target because a rename cannot cross file systems.
    // O_TRUNC empties one left over from an interrupted write.
    std::string temp = path + ".new";
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Report_write_failure(path);
        return -1;
    }
    size_t done = 0;
    // write may take fewer bytes than asked, so the loop goes on from `done`. Empty data skips it
    // and gives an empty file.
    while (done < data.size()) {
        ssize_t n = ::write(fd, data.data() + done, data.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<size_t>(n);
    }
    bool ok = done == data.size();
    // close stands before && so that it runs even after a short write. Its own failure counts too,
    // since a delayed write error may show only there.
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(temp.c_str());
        Report_write_failure(path);
        return -1;
    }
    return Replace_file(temp, path, durable);
}

} // namespace

int WriteFileAtomically(const std::string& path, const std::string& data) {
    return Write_file_atomically(path, data, true);
}

int WriteFileAtomicallyNoSync(const std::string& path, const std::string& data) {
    return Write_file_atomically(path, data, false);
}

int ReplaceFileAtomically(const std::string& temp, const std::string& path) {
    return Replace_file(temp, path, true);
}

void Report_write_failure(const std::string& path) {
    // exchange reads and sets the flag in one step, so of several threads failing together only
    // one goes on.
    if (g_write_failure_reported.exchange(true)) return;
    // "/data/x.ini" gives "/data". A bare name has no slash, so substr returns it whole; "/x"
    // gives an empty folder, and the path is used.
    std::string folder = path.substr(0, path.find_last_of('/'));
    auto* data = new std::string(folder.empty() ? path : folder);
    // The queued call owns the string from here on. Without an application object nothing is
    // queued, but the flag stays set, so later failures are not announced either.
    if (QCoreApplication::instance())
        PostToUserInterfaceThread(Call_write_failure_handler, data);
    else
        delete data;
}

void SetWriteFailureHandler(WriteFailureFn handler) {
    g_write_failure_handler = handler;
}

bool Write_failure_reported() {
    return g_write_failure_reported;
}

void Reset_write_failure_report() {
    g_write_failure_reported = false;
}

void SetBeforeRenameHook(BeforeRenameFn hook) {
    g_before_rename = hook;
}

void SetClock(ClockFn clock) {
    g_clock = clock;
}

time_t CurrentTime() {
    return g_clock ? g_clock() : std::time(nullptr);
}

void GetSystemDate(int& month, int& day, int& year) {
    time_t now = CurrentTime();
    struct tm t;
    localtime_r(&now, &t);
    // tm_mon counts from 0 and tm_year from 1900, so 0 and 125 mean January 2025.
    month = t.tm_mon + 1;
    day = t.tm_mday;
    year = t.tm_year + 1900;
}

void GetSystemTime(int& hours, int& minutes, int& seconds) {
    time_t now = CurrentTime();
    struct tm t;
    localtime_r(&now, &t);
    hours = t.tm_hour;
    minutes = t.tm_min;
    seconds = t.tm_sec;
}

double Timer() {
    return Started().nsecsElapsed() / 1e9;
}

void Delay(double seconds) {
    QThread::usleep(static_cast<unsigned long>(seconds * 1e6));
}

int ReadStartupEntry(bool& enabled) {
    std::ifstream in(Startup_entry_path());
    if (!in) return -1;
    // An entry counts as enabled until either key turns it off. When the file cannot be opened,
    // `enabled` keeps the caller's value.
    enabled = true;
    std::string line;
    while (std::getline(in, line)) {
        if (line == "Hidden=true" || line == "X-GNOME-Autostart-enabled=false") enabled = false;
    }
    return 0;
}

int WriteStartupEntry(bool enabled, const std::string& programPath) {
    std::string path = Startup_entry_path();
    // The result is not checked here: without the folder, the write below fails and reports it.
    QDir().mkpath(QFileInfo(QString::fromStdString(path)).path());
    std::ostringstream out;
    out << "[Desktop Entry]\n"
        << "Type=Application\n"
        << "Name=Pelu\n"
        << "Comment=Neighborhood weather in the tray\n"
        // Started with the desktop session, the program goes straight to the tray.
        << "Exec=" << Desktop_exec_argument(programPath) << " --hidden\n"
        << "Icon=" << PELU_APP_ID << "\n"
        << "Terminal=false\n"
        << "Hidden=" << (enabled ? "false" : "true") << "\n"
        << "X-GNOME-Autostart-enabled=" << (enabled ? "true" : "false") << "\n";
    return WriteFileAtomically(path, out.str());
}

void SetDocumentOpener(OpenerFn opener) {
    g_opener = opener ? opener : Desktop_opener;
}

int OpenDocument(const std::string& target) {
    return g_opener(target) ? 0 : -1;
}

bool IsWebAddress(const std::string& url) {
    // The comparison stops at the string's end, so a text shorter than the prefix does not match.
    return strncasecmp(url.c_str(), "http://", 7) == 0 ||
           strncasecmp(url.c_str(), "https://", 8) == 0;
}

int OpenWebPage(const std::string& url) {
    return IsWebAddress(url) ? OpenDocument(url) : -1;
}
