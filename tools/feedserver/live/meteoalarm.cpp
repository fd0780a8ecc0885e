#include "tools/feedserver/live/meteoalarm.h"

#include <algorithm>
#include <cctype>

namespace feedserver::live {

namespace {

const MeteoalarmCountry kCountries[] = {
    {"AT", "Austria", "austria"},
    {"BA", "Bosnia and Herzegovina", "bosnia-herzegovina"},
    {"BE", "Belgium", "belgium"},
    {"BG", "Bulgaria", "bulgaria"},
    {"CH", "Switzerland", "switzerland"},
    {"CY", "Cyprus", "cyprus"},
    {"CZ", "Czechia", "czechia"},
    {"DE", "Germany", "germany"},
    {"DK", "Denmark", "denmark"},
    {"EE", "Estonia", "estonia"},
    {"ES", "Spain", "spain"},
    {"FI", "Finland", "finland"},
    {"FR", "France", "france"},
    {"GB", "the United Kingdom", "united-kingdom"},
    {"GR", "Greece", "greece"},
    {"HR", "Croatia", "croatia"},
    {"HU", "Hungary", "hungary"},
    {"IE", "Ireland", "ireland"},
    {"IL", "Israel", "israel"},
    {"IS", "Iceland", "iceland"},
    {"IT", "Italy", "italy"},
    {"LT", "Lithuania", "lithuania"},
    {"LU", "Luxembourg", "luxembourg"},
    {"LV", "Latvia", "latvia"},
    {"MD", "Moldova", "moldova"},
    {"ME", "Montenegro", "montenegro"},
    {"MK", "North Macedonia", "republic-of-north-macedonia"},
    {"MT", "Malta", "malta"},
    {"NL", "the Netherlands", "netherlands"},
    {"NO", "Norway", "norway"},
    {"PL", "Poland", "poland"},
    {"PT", "Portugal", "portugal"},
    {"RO", "Romania", "romania"},
    {"RS", "Serbia", "serbia"},
    {"SE", "Sweden", "sweden"},
    {"SI", "Slovenia", "slovenia"},
    {"SK", "Slovakia", "slovakia"},
    {"UA", "Ukraine", "ukraine"},
};

} // namespace

const MeteoalarmCountry* meteoalarm_country(std::string_view code) {
    for (const MeteoalarmCountry& c : kCountries)
        if (code.size() == 2 && std::toupper(static_cast<unsigned char>(code[0])) == c.code[0] &&
            std::toupper(static_cast<unsigned char>(code[1])) == c.code[1])
            return &c;
    return nullptr;
}

std::string meteoalarm_path(const MeteoalarmCountry& country) {
    return std::string("/api/v1/warnings/feeds-") + country.feed;
}

std::vector<CapAlert> read_meteoalarm(const nlohmann::json& feed) {
    std::vector<CapAlert> out;
    auto warnings = feed.find("warnings");
    if (!feed.is_object() || warnings == feed.end() || !warnings->is_array()) return out;
    for (const nlohmann::json& w : *warnings) {
        if (!w.is_object()) continue;
        auto alert = w.find("alert");
        if (alert == w.end()) continue;
        if (std::optional<CapAlert> a = read_cap_json(*alert)) out.push_back(std::move(*a));
    }
    return out;
}

} // namespace feedserver::live
