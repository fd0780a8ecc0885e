#include "tools/feedserver/live/eccc_alerts.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace feedserver::live {

namespace {

// The storm prediction centres by the provinces and territories they warn for.
struct Office {
    const char* code;
    const char* provinces[6];
};
const Office kOffices[] = {
    {"CWVR", {"British Columbia", "Yukon"}},
    {"CWNT", {"Alberta", "Saskatchewan", "Manitoba", "Northwest Territories", "Nunavut"}},
    {"CWWG", {"Alberta", "Saskatchewan", "Manitoba", "Nunavut"}},
    {"CWTO", {"Ontario"}},
    {"CWUL", {"Quebec"}},
    {"CWHX", {"Nova Scotia", "New Brunswick", "Prince Edward Island", "Newfoundland and Labrador"}},
};

} // namespace

std::vector<std::string> eccc_offices(std::string_view province) {
    std::vector<std::string> out, all;
    for (const Office& o : kOffices) {
        all.push_back(o.code);
        for (const char* p : o.provinces)
            if (p && province == p) out.push_back(o.code);
    }
    return out.empty() ? all : out;
}

std::vector<std::string> eccc_hour_paths(const std::string& office, std::time_t now) {
    std::vector<std::string> out;
    for (int back = 0; back < 24; ++back) {
        std::time_t t = now - std::time_t(back) * 3600;
        std::tm tm{};
        gmtime_r(&t, &tm);
        char path[64];
        std::snprintf(path, sizeof path, "/alerts/cap/%04d%02d%02d/%s/%02d/", tm.tm_year + 1900,
                      tm.tm_mon + 1, tm.tm_mday, office.c_str(), tm.tm_hour);
        out.push_back(path);
    }
    return out;
}

std::vector<std::string> eccc_listed_files(std::string_view listing) {
    std::vector<std::string> out;
    for (size_t at = listing.find("href=\""); at != std::string_view::npos;
         at = listing.find("href=\"", at + 1)) {
        size_t start = at + 6, end = listing.find('"', start);
        if (end == std::string_view::npos) break;
        std::string name(listing.substr(start, end - start));
        bool plain = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.';
        });
        bool cap = name.size() > 4 && name.compare(name.size() - 4, 4, ".cap") == 0;
        if (plain && cap && name.find("..") == std::string::npos &&
            std::find(out.begin(), out.end(), name) == out.end())
            out.push_back(name);
    }
    return out;
}

} // namespace feedserver::live
