#include "tools/feedserver/live/convert.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "platform/os/utf8.h"

namespace feedserver::live {

namespace {

bool ends_with(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}

// "wmoUnit:degC" and "degC" name the same unit.
std::string_view bare_unit(std::string_view unit) {
    size_t colon = unit.rfind(':');
    return colon == std::string_view::npos ? unit : unit.substr(colon + 1);
}

bool all_digits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// A run of digits too long for any real date or percentage saturates
// rather than overflowing.
int number(std::string_view digits) {
    constexpr int kMax = 999'999'999;
    int v = 0;
    for (char c : digits)
        v = v > (kMax - 9) / 10 ? kMax : v * 10 + (c - '0');
    return v;
}

} // namespace

std::optional<double> to_fahrenheit(double v, std::string_view unit) {
    std::string_view u = bare_unit(unit);
    if (u == "degC" || u == "°C" ||
        u == "\xC2\xB0"
             "C")
        return v * 9.0 / 5.0 + 32.0;
    if (u == "degF" || u == "°F") return v;
    if (u == "K") return (v - 273.15) * 9.0 / 5.0 + 32.0;
    return std::nullopt;
}

std::optional<double> to_mph(double v, std::string_view unit) {
    std::string_view u = bare_unit(unit);
    if (u == "km_h-1" || u == "km/h") return v / 1.609344;
    if (u == "m_s-1" || u == "m/s") return v * 3600.0 / 1609.344;
    if (u == "kn" || u == "kt" || u == "knot") return v * 1852.0 / 1609.344;
    if (u == "mph" || u == "mi_h-1") return v;
    return std::nullopt;
}

std::optional<double> to_inches_hg(double v, std::string_view unit) {
    std::string_view u = bare_unit(unit);
    if (u == "Pa") return v / 3386.389;
    if (u == "hPa" || u == "mb") return v / 33.86389;
    if (u == "inHg") return v;
    return std::nullopt;
}

std::optional<double> to_inches(double v, std::string_view unit) {
    std::string_view u = bare_unit(unit);
    if (u == "mm") return v / 25.4;
    if (u == "m") return v / 0.0254;
    if (u == "cm") return v / 2.54;
    if (u == "inch" || u == "in") return v;
    return std::nullopt;
}

std::string compass_point(double degrees) {
    static const char* const points[] = {"North", "NNE", "NE", "ENE", "East", "ESE", "SE", "SSE",
                                         "South", "SSW", "SW", "WSW", "West", "WNW", "NW", "NNW"};
    double d = std::fmod(std::fmod(degrees, 360.0) + 360.0, 360.0);
    return points[int(std::floor(d / 22.5 + 0.5)) % 16];
}

std::optional<std::time_t> parse_iso_time(std::string_view s) {
    // YYYY-MM-DDTHH:MM[:SS][.fff](Z|+HH:MM|-HH:MM)
    if (s.size() < 16 || s[4] != '-' || s[7] != '-' || s[10] != 'T' || s[13] != ':')
        return std::nullopt;
    if (!all_digits(s.substr(0, 4)) || !all_digits(s.substr(5, 2)) || !all_digits(s.substr(8, 2)) ||
        !all_digits(s.substr(11, 2)) || !all_digits(s.substr(14, 2)))
        return std::nullopt;
    std::tm tm{};
    tm.tm_year = number(s.substr(0, 4)) - 1900;
    tm.tm_mon = number(s.substr(5, 2)) - 1;
    tm.tm_mday = number(s.substr(8, 2));
    tm.tm_hour = number(s.substr(11, 2));
    tm.tm_min = number(s.substr(14, 2));
    size_t at = 16;
    if (at + 2 < s.size() + 0 && s[at] == ':' && all_digits(s.substr(at + 1, 2))) {
        tm.tm_sec = number(s.substr(at + 1, 2));
        at += 3;
    }
    if (at < s.size() && s[at] == '.')
        while (++at < s.size() && std::isdigit(static_cast<unsigned char>(s[at]))) {
        }
    long offset = 0;
    if (at < s.size() && (s[at] == '+' || s[at] == '-')) {
        std::string_view z = s.substr(at + 1);
        if (z.size() < 5 || z[2] != ':' || !all_digits(z.substr(0, 2)) ||
            !all_digits(z.substr(3, 2)))
            return std::nullopt;
        offset = (number(z.substr(0, 2)) * 3600L + number(z.substr(3, 2)) * 60L) *
                 (s[at] == '-' ? -1 : 1);
    } else if (at >= s.size() || s[at] != 'Z') {
        return std::nullopt;
    }
    return timegm(&tm) - offset;
}

std::string weekday_of(std::string_view iso) {
    static const char* const days[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
    if (iso.size() < 10 || !all_digits(iso.substr(0, 4)) || !all_digits(iso.substr(5, 2)) ||
        !all_digits(iso.substr(8, 2)))
        return "";
    std::tm tm{};
    tm.tm_year = number(iso.substr(0, 4)) - 1900;
    tm.tm_mon = number(iso.substr(5, 2)) - 1;
    tm.tm_mday = number(iso.substr(8, 2));
    tm.tm_hour = 12;
    std::time_t t = timegm(&tm);
    std::tm out{};
    gmtime_r(&t, &out);
    return days[out.tm_wday];
}

// The zone files: a header, then transition times, their types and the
// types' offsets; version 2 and later repeat the data with 64-bit times.
std::optional<long> zone_offset(const std::string& zone, std::time_t t) {
    bool safe = !zone.empty() && zone.size() < 64 && zone[0] != '/' &&
                zone.find("..") == std::string::npos &&
                std::all_of(zone.begin(), zone.end(), [](char c) {
                    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '/' ||
                           c == '+' || c == '-';
                });
    if (!safe) return std::nullopt;
    std::ifstream in("/usr/share/zoneinfo/" + zone, std::ios::binary);
    std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto u32 = [&](size_t at) -> int64_t {
        if (at + 4 > data.size()) return -1;
        const auto* p = reinterpret_cast<const unsigned char*>(data.data() + at);
        return int64_t(uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]);
    };
    auto s32 = [&](size_t at) { return int64_t(int32_t(uint32_t(u32(at)))); };
    auto s64 = [&](size_t at) { return int64_t(uint64_t(u32(at)) << 32 | uint64_t(u32(at + 4))); };
    if (data.size() < 44 || data.compare(0, 4, "TZif") != 0) return std::nullopt;
    size_t base = 0;
    int time_size = 4;
    auto counts = [&](size_t at, int64_t c[6]) {
        for (int i = 0; i < 6; ++i)
            c[i] = u32(at + 20 + 4 * i);
    };
    int64_t c[6]; // isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt
    counts(0, c);
    if (data[4] >= '2') {
        size_t v1 = 44 + c[3] * 5 + c[4] * 6 + c[5] + c[2] * 8 + c[1] + c[0];
        base = v1;
        time_size = 8;
        if (base + 44 > data.size() || data.compare(base, 4, "TZif") != 0) return std::nullopt;
        counts(base, c);
    }
    int64_t timecnt = c[3], typecnt = c[4];
    size_t times = base + 44, types = times + size_t(timecnt) * time_size,
           infos = types + size_t(timecnt);
    if (typecnt <= 0 || infos + size_t(typecnt) * 6 > data.size()) return std::nullopt;
    int type = 0;
    for (int64_t i = 0; i < timecnt; ++i) {
        int64_t when = time_size == 8 ? s64(times + i * 8) : s32(times + i * 4);
        if (when > int64_t(t)) break;
        type = static_cast<unsigned char>(data[types + i]);
    }
    if (type >= typecnt) return std::nullopt;
    return long(s32(infos + size_t(type) * 6));
}

MetarGroups read_metar(std::string_view raw) {
    MetarGroups g;
    std::istringstream words{std::string(raw)};
    std::string w;
    bool remarks = false, trend = false;
    auto temp_of = [](const std::string& t) -> std::optional<double> {
        bool minus = !t.empty() && t[0] == 'M';
        std::string d = minus ? t.substr(1) : t;
        if (d.size() != 2 || !all_digits(d)) return std::nullopt;
        double c = number(d) * (minus ? -1.0 : 1.0);
        return c * 9.0 / 5.0 + 32.0;
    };
    while (words >> w) {
        if (w == "RMK") {
            remarks = true;
            continue;
        }
        if (w == "TEMPO" || w == "BECMG" || w == "NOSIG") trend = true;
        if (remarks) {
            // Tenths of a degree: T02170172; rain of the last hour: P0001.
            if (w.size() == 9 && w[0] == 'T' && all_digits(w.substr(1))) {
                double t = number(w.substr(2, 3)) / 10.0 * (w[1] == '1' ? -1 : 1);
                double d = number(w.substr(6, 3)) / 10.0 * (w[5] == '1' ? -1 : 1);
                g.temp_f = t * 9.0 / 5.0 + 32.0;
                g.dewpoint_f = d * 9.0 / 5.0 + 32.0;
            } else if (w.size() == 5 && w[0] == 'P' && all_digits(w.substr(1))) {
                g.precip_hour_in = number(w.substr(1)) / 100.0;
            }
            continue;
        }
        if (trend) continue;
        // Wind: dddff[Ggg]KT, VRBff, MPS and KMH units.
        for (const char* unit : {"KT", "MPS", "KMH"}) {
            if (!ends_with(w, unit) || w.size() < 5 + std::string_view(unit).size()) continue;
            std::string body = w.substr(0, w.size() - std::string_view(unit).size());
            std::string dir = body.substr(0, 3), rest = body.substr(3);
            if (!(dir == "VRB" || all_digits(dir))) continue;
            size_t gpos = rest.find('G');
            std::string speed = rest.substr(0, gpos);
            if (!all_digits(speed) || speed.size() < 2 || speed.size() > 3) continue;
            std::string u = std::string(unit) == "KT"    ? "kn"
                            : std::string(unit) == "MPS" ? "m/s"
                                                         : "km/h";
            g.wind_mph = to_mph(number(speed), u);
            if (dir == "VRB")
                g.variable_wind = true;
            else
                g.wind_deg = number(dir);
            if (gpos != std::string::npos) {
                std::string gust = rest.substr(gpos + 1);
                if (all_digits(gust) && gust.size() >= 2 && gust.size() <= 3)
                    g.gust_mph = to_mph(number(gust), u);
            }
        }
        if (w.size() == 5 && (w[0] == 'A' || w[0] == 'Q') && all_digits(w.substr(1))) {
            double v = number(w.substr(1));
            g.altimeter_in = w[0] == 'A' ? v / 100.0 : *to_inches_hg(v, "hPa");
        }
        size_t slash = w.find('/');
        if (slash != std::string::npos && slash >= 2 &&
            w.find('/', slash + 1) == std::string::npos && !g.temp_f) {
            auto t = temp_of(w.substr(0, slash));
            auto d = temp_of(w.substr(slash + 1));
            if (t) {
                g.temp_f = t;
                g.dewpoint_f = d;
            }
        }
    }
    return g;
}

namespace {

struct IconPart {
    std::string code;
    int chance = 100; // percent; no figure means the condition is expected
};

// ".../icons/land/day/tsra_sct,30/tsra_sct,50?size=medium"
std::vector<IconPart> icon_parts(std::string_view url, bool& day) {
    std::string_view path = url.substr(0, url.find('?'));
    std::vector<IconPart> parts;
    size_t d = path.find("/day/"), n = path.find("/night/");
    day = n == std::string_view::npos;
    if (d == std::string_view::npos && n == std::string_view::npos) return parts;
    std::string_view rest = path.substr(d != std::string_view::npos ? d + 5 : n + 7);
    while (!rest.empty()) {
        size_t slash = rest.find('/');
        std::string_view item = rest.substr(0, slash);
        IconPart p;
        size_t comma = item.find(',');
        p.code = std::string(item.substr(0, comma));
        if (comma != std::string_view::npos && all_digits(item.substr(comma + 1)))
            p.chance = number(item.substr(comma + 1));
        if (!p.code.empty()) parts.push_back(p);
        if (slash == std::string_view::npos) break;
        rest = rest.substr(slash + 1);
    }
    return parts;
}

// Precipitation ranks above sky cover: the icon shows the wettest part.
int wetness(const std::string& code) {
    static const char* const order[] = {"tornado", "hurricane", "tropical_storm",
                                        "tsra",    "blizzard",  "snow",
                                        "sleet",   "fzra",      "rain"};
    for (size_t i = 0; i < std::size(order); ++i)
        if (code.rfind(order[i], 0) == 0 ||
            code.find(std::string("_") + order[i]) != std::string::npos)
            return int(std::size(order) - i);
    return 0;
}

std::string chance_of(const std::string& word, int chance) {
    if (chance >= 60) return word;
    if (word == "tstorms" || word == "rain" || word == "snow" || word == "sleat" ||
        word == "flurries")
        return "chance" + word;
    return word;
}

} // namespace

std::string word_for_nws_icon(std::string_view url, bool forecast) {
    bool day = true;
    std::vector<IconPart> parts = icon_parts(url, day);
    if (parts.empty()) return "unknown";
    IconPart p = parts[0];
    int chance = 0;
    for (const IconPart& q : parts) {
        if (wetness(q.code) > wetness(p.code)) p = q;
        if (wetness(q.code) > 0) chance = std::max(chance, q.chance);
    }
    std::string c = p.code;
    if (c.rfind("wind_", 0) == 0) c = c.substr(5);
    std::string word;
    if (c == "skc" || c == "hot" || c == "cold")
        word = day ? "sunny" : "clear";
    else if (c == "few")
        word = day ? "mostlysunny" : "clear";
    else if (c == "sct")
        word = "partlycloudy";
    else if (c == "bkn")
        word = day ? "partlysunny" : "mostlycloudy";
    else if (c == "ovc")
        word = "cloudy";
    else if (c == "fog")
        word = forecast ? "cloudy" : "fog";
    else if (c == "haze" || c == "smoke" || c == "dust")
        word = "hazy";
    else if (c.rfind("tsra", 0) == 0 || c == "tornado" || c == "hurricane" || c == "tropical_storm")
        return chance_of("tstorms", chance);
    else if (c == "snow" || c == "blizzard")
        return chance_of("snow", chance);
    else if (c == "rain_snow" || c == "rain_sleet" || c == "snow_sleet" || c == "sleet" ||
             c == "fzra" || c == "rain_fzra" || c == "snow_fzra")
        return chance_of("sleat", chance);
    else if (c == "rain" || c.rfind("rain_showers", 0) == 0)
        return chance_of("rain", chance);
    else
        word = "unknown";
    return word;
}

std::string word_for_wmo_code(int code, bool day, bool forecast) {
    switch (code) {
    case 0:
        return day ? "sunny" : "clear";
    case 1:
        return day ? "mostlysunny" : "clear";
    case 2:
        return "partlycloudy";
    case 3:
        return "cloudy";
    case 45:
    case 48:
        return forecast ? "cloudy" : "fog";
    case 51:
    case 53:
    case 55:
    case 61:
    case 63:
    case 65:
    case 80:
    case 81:
    case 82:
        return "rain";
    case 56:
    case 57:
    case 66:
    case 67:
        return "sleat";
    case 71:
    case 73:
    case 75:
    case 86:
        return "snow";
    case 77:
    case 85:
        return "flurries";
    case 95:
    case 96:
    case 99:
        return "tstorms";
    default:
        return "unknown";
    }
}

std::string feed_text(std::string_view s) {
    std::string out;
    for (size_t i = 0; i < s.size();) {
        const auto c = static_cast<unsigned char>(s[i]);
        const size_t n = Utf8_char_length(s, i);
        if (n == 0)
            out += '?';
        else if (c < 0x20 || c == 0x7F || s.substr(i, n) == "\xC2\xA0")
            out += ' ';
        else
            out.append(s.substr(i, n));
        i += n == 0 ? 1 : n;
    }
    return out;
}

std::string cut_text(std::string text, size_t max) {
    text.resize(Utf8_cut(text, max));
    return text;
}

std::string upper_case(std::string s) {
    for (char& c : s)
        c = char(std::toupper(static_cast<unsigned char>(c)));
    return s;
}

std::string trimmed_coordinate(double v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", v);
    std::string s = text;
    while (s.back() == '0')
        s.pop_back();
    if (s.back() == '.') s.pop_back();
    return s == "-0" ? "0" : s;
}

double humidity_from(double temp_f, double dewpoint_f) {
    double t = (temp_f - 32) * 5 / 9, d = (dewpoint_f - 32) * 5 / 9;
    auto e = [](double c) { return std::exp(17.625 * c / (243.04 + c)); };
    return std::clamp(100.0 * e(d) / e(t), 0.0, 100.0);
}

} // namespace feedserver::live
