// pelu-inspect SUBCOMMAND ARGS...: dispatches to one subcommand of the table.
//
// To add a subcommand NAME: write NAME_command.cpp defining
// `int Inspect_NAME_command(int argc, char** argv)` (argv[0] is NAME), declare
// it below and add one row to Inspect_table.
#include "tools/inspect/inspect.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "pelu_version.h"
#include "platform/os/utf8.h"

int Inspect_astro_command(int argc, char** argv);
int Inspect_feed_command(int argc, char** argv);
int Inspect_brand_command(int argc, char** argv);
int Inspect_upgrade_command(int argc, char** argv);
int Inspect_favorite_command(int argc, char** argv);
int Inspect_list_command(int argc, char** argv);
int Inspect_advisories_command(int argc, char** argv);
int Inspect_icon_command(int argc, char** argv);
int Inspect_hourly_command(int argc, char** argv);

namespace {

struct Inspect_subcommand {
    const char* name;                  // first argument that selects it
    int (*run)(int argc, char** argv); // argv[0] is the subcommand's name
    const char* usage;                 // its arguments, for the usage text
};

const Inspect_subcommand Inspect_table[] = {
    {"astro", Inspect_astro_command, "LAT LON TZOFFSET YYYY-MM-DD [--24h] [--at EPOCH]"},
    {"feed", Inspect_feed_command,
     "FILE [--temp F|C] [--wind mph|kts|kmh|ms] [--baro in|mm|mb|hpa] [--rain inh|mmh] "
     "[--dist miles|km] [--date-format mdy|dmy] [--time-format 12|24] [--lat L --lon L] "
     "[--lock] [--find] [--now EPOCH] [--station ID] [--minute M] [--csv-interval N]"},
    {"brand", Inspect_brand_command,
     "FILE [--city C] [--state S] [--international I] [--last-version V]"},
    {"upgrade", Inspect_upgrade_command, "FILE"},
    {"favorite", Inspect_favorite_command,
     "FILE --url URL [--temp F|C] [--wind mph|kts|kmh|ms] [--rain inh|mmh]"},
    {"list", Inspect_list_command, "FILE [--choose P]"},
    {"advisories", Inspect_advisories_command, "FILE [--timer N] [--minute M] [--played 0|1]"},
    {"icon", Inspect_icon_command, "TEMPF [--temp F|C] [--disp VALUE] -o OUT.ico"},
    {"hourly", Inspect_hourly_command,
     "FILE [--temp F|C] [--wind mph|kts|kmh|ms] [--rainfall in|mm] [--time-format 12|24] "
     "[--picture OUT.bmp [--now EPOCH] [--city C] [--state S]]"},
};

void Inspect_print_usage(FILE* out) {
    std::fprintf(out, "usage:\n");
    for (const Inspect_subcommand& c : Inspect_table)
        std::fprintf(out, "  pelu-inspect %s %s\n", c.name, c.usage);
    std::fprintf(out, "  pelu-inspect --help | --version\n"
                      "Each subcommand prints its result as JSON; SUBCOMMAND --help shows its "
                      "arguments.\n");
}

} // namespace

int Inspect_usage_error(const std::string& message) {
    std::fprintf(stderr, "pelu-inspect: %s\n", message.c_str());
    return Inspect_exit_usage;
}

std::string Inspect_json_string(const char* text) {
    std::string out = "\"";
    for (const char byte : Utf8_text(text)) {
        const auto c = static_cast<unsigned char>(byte);
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\u%04x", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    out += '"';
    return out;
}

int main(int argc, char** argv) {
    if (argc < 2) return Inspect_usage_error("expected a subcommand (try pelu-inspect --help)");
    if (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0) {
        Inspect_print_usage(stdout);
        return 0;
    }
    if (std::strcmp(argv[1], "--version") == 0 || std::strcmp(argv[1], "-v") == 0) {
        std::printf("pelu-inspect %s\n", PELU_VERSION);
        return 0;
    }
    for (const Inspect_subcommand& c : Inspect_table)
        if (std::strcmp(argv[1], c.name) == 0) return c.run(argc - 1, argv + 1);
    return Inspect_usage_error(
        std::string(argv[1][0] == '-' ? "unknown option '" : "unknown subcommand '") + argv[1] +
        "' (try pelu-inspect --help)");
}
