#include "tools/feedserver/live/climate_report.h"

#include <cctype>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

namespace feedserver::live {

namespace {

std::string trimmed(std::string_view s) {
    size_t a = s.find_first_not_of(" \t\r");
    if (a == std::string_view::npos) return "";
    size_t b = s.find_last_not_of(" \t\r");
    return std::string(s.substr(a, b - a + 1));
}

std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// "57(E)" -> "57", "101R" -> "101"; "MM" and "T" stay as they are.
std::string cleaned(std::string w) {
    size_t paren = w.find('(');
    if (paren != std::string::npos) w.resize(paren);
    if (w.size() > 1 && w.back() == 'R' && std::isdigit(static_cast<unsigned char>(w[0])))
        w.pop_back();
    return w;
}

std::optional<int> whole(const std::string& w) {
    std::string c = cleaned(w);
    char* end = nullptr;
    long v = std::strtol(c.c_str(), &end, 10);
    if (c.empty() || *end != '\0') return std::nullopt;
    return int(v);
}

std::optional<double> amount(const std::string& w) {
    std::string c = cleaned(w);
    if (c == "T") return 0.0;
    char* end = nullptr;
    double v = std::strtod(c.c_str(), &end);
    if (c.empty() || *end != '\0') return std::nullopt;
    return v;
}

bool is_year(const std::string& w) {
    auto y = whole(w);
    return y && w.size() == 4 && *y >= 1800 && *y <= 2100;
}

bool is_clock(const std::string& w) {
    return w == "AM" || w == "PM";
}

// "MAXIMUM 89 309 PM 101 1987 85 4 99": the record year is the first
// four-digit year after the observed value that is not a time; the record
// comes before it and the normal after it.
void read_extreme(const std::vector<std::string>& w, std::optional<int>& record,
                  std::optional<int>& year, std::optional<int>& normal) {
    for (size_t i = 2; i + 1 < w.size(); ++i) {
        if (!is_year(w[i]) || is_clock(w[i + 1])) continue;
        record = whole(w[i - 1]);
        year = whole(w[i]);
        normal = whole(w[i + 1]);
        return;
    }
}

} // namespace

std::optional<ClimateReport> read_climate_report(std::string_view text) {
    ClimateReport r;
    enum class Block { None, Temperature, Precipitation, Done } block = Block::None;
    bool seen_temperature = false, seen_max = false, seen_min = false;
    std::istringstream in{std::string(text)};
    for (std::string raw; std::getline(in, raw);) {
        std::string line = trimmed(raw);
        if (line.rfind("TEMPERATURE (F)", 0) == 0) {
            if (seen_temperature) break; // the next station's report
            block = Block::Temperature;
            seen_temperature = true;
            continue;
        }
        if (line.rfind("PRECIPITATION (IN)", 0) == 0 && seen_temperature) {
            block = Block::Precipitation;
            continue;
        }
        if (line.rfind("SNOWFALL", 0) == 0 || line.rfind("DEGREE DAYS", 0) == 0 ||
            line.rfind("$$", 0) == 0) {
            if (block == Block::Precipitation) block = Block::Done;
            if (block == Block::Done) break;
            continue;
        }
        std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        if (block == Block::Temperature) {
            if (w[0] == "MAXIMUM" && !seen_max) {
                seen_max = true;
                read_extreme(w, r.record_high, r.record_high_year, r.normal_high);
            } else if (w[0] == "MINIMUM" && !seen_min) {
                seen_min = true;
                read_extreme(w, r.record_low, r.record_low_year, r.normal_low);
            }
        } else if (block == Block::Precipitation && w.size() >= 4) {
            if (w[0] == "MONTH" && w[1] == "TO" && w[2] == "DATE") r.month_precip = amount(w[3]);
            if (w[0] == "SINCE" && w[1] == "JAN" && w[2] == "1") r.year_precip = amount(w[3]);
        }
    }
    if (!seen_temperature) return std::nullopt;
    return r;
}

} // namespace feedserver::live
