// The program's command line, parsed with Qt's parser before any application
// object exists (--help and --version must not need a display).
#include <QCommandLineParser>
#include <QStringList>

#include <cstdio>

#include "pelu_version.h"
#include "platform/os/command_line.h"

namespace {

// Written by hand and printed as it stands: the descriptions given to the parser's options below
// are not shown, so a new option needs its line here too.
const char* kHelpText =
    "Usage: pelu [options]\n"
    "Neighborhood weather on the desktop: the current conditions of a nearby station,\n"
    "the forecast, the station table, maps, advisories and alarms, and the\n"
    "temperature in the tray.\n"
    "\n"
    "Options:\n"
    "  -h, --help     Show this help and exit.\n"
    "  -v, --version  Show the version and exit.\n"
    "  --hidden       Start in the tray without showing the main window\n"
    "                 (the start-with-the-desktop entry uses it).\n"
    "\n"
    "Settings and downloaded feeds are kept in $XDG_DATA_HOME/pelu\n"
    "(by default ~/.local/share/pelu).\n";

} // namespace

int ReadProgramCommandLine(int argc, char** argv, ProgramCommandLine& line) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // The parser takes the first word as the program's name and skips it, so the list must not be
    // empty even when argc is 0.
    if (arguments.isEmpty()) arguments << "pelu";

    QCommandLineParser parser;
    const QCommandLineOption help({"h", "help"}, "Show this help and exit.");
    const QCommandLineOption version({"v", "version"}, "Show the version and exit.");
    const QCommandLineOption hidden("hidden", "Start in the tray.");
    parser.addOptions({help, version, hidden});

    // parse() only reports failure, while process() would print and exit by itself and needs an
    // application object.
    if (!parser.parse(arguments)) {
        // Qt's "Unknown option 'x'." as one line in the style of other tools.
        QString error = parser.errorText();
        if (error.endsWith('.')) error.chop(1);
        if (!error.isEmpty()) error[0] = error[0].toLower();
        std::fprintf(stderr, "pelu: %s (try pelu --help)\n", qPrintable(error));
        return kCommandLineUsageError;
    }
    if (!parser.positionalArguments().isEmpty()) {
        std::fprintf(stderr, "pelu: unexpected argument '%s' (try pelu --help)\n",
                     qPrintable(parser.positionalArguments().first()));
        return kCommandLineUsageError;
    }
    // Errors come first and help before version: "--help extra" returns 2, and "-v -h" prints the
    // help.
    if (parser.isSet(help)) {
        std::fputs(kHelpText, stdout);
        return 0;
    }
    if (parser.isSet(version)) {
        std::printf("pelu %s\n", PELU_VERSION);
        return 0;
    }
    // Reached only when the program goes on, so after a return of 0 or 2 the caller's line is
    // unchanged.
    line.hidden = parser.isSet(hidden);
    return -1;
}
