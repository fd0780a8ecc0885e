// Warnings in the Common Alerting Protocol (CAP 1.2), as the weather services
// abroad publish them: read from the XML documents (Environment and Climate
// Change Canada, single MeteoAlarm alerts) or from MeteoAlarm's JSON form of
// the same fields. Then the set of alerts in force: updates and
// cancellations take the place of what they refer to, expired blocks go.
#pragma once

#include <nlohmann/json.hpp>

#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace feedserver::live {

struct CapPoint {
    double lat = 0, lon = 0;
};

struct CapArea {
    std::string name;                                       // areaDesc
    std::vector<std::vector<CapPoint>> polygons;            // closed rings
    std::vector<std::pair<std::string, std::string>> codes; // geocode (valueName, value)
};

struct CapInfo {
    std::string language; // "en-GB", "fr-CA"; empty means en-US by the standard
    std::string event, headline, description, instruction, severity, sender_name;
    std::string effective, onset, expires; // ISO 8601
    std::vector<std::pair<std::string, std::string>> parameters;
    std::vector<CapArea> areas;
    // The value of the first parameter whose name ends with `name` ("" if none).
    std::string parameter(std::string_view name) const;
};

struct CapAlert {
    std::string identifier, sender, sent, status, msg_type;
    std::vector<std::string> references; // identifiers of earlier alerts it follows
    std::vector<CapInfo> infos;
};

// Nothing when the text is not a CAP alert.
std::optional<CapAlert> read_cap_xml(std::string_view xml);
// One alert of MeteoAlarm's JSON answer ({"identifier": ..., "info": [...]}).
std::optional<CapAlert> read_cap_json(const nlohmann::json& alert);

// The alerts in force at `now`: only actual alerts and updates, none that a
// later alert updates or cancels, and in each only the info blocks not yet
// expired (alerts left without any are gone).
std::vector<CapAlert> alerts_in_force(std::vector<CapAlert> alerts, std::time_t now);

// The info blocks in the reader's language ("pl"), else in English, else
// those of the first language the alert has.
std::vector<const CapInfo*> infos_for_language(const CapAlert& alert, std::string_view language);

// Whether the point lies inside the ring (even-odd rule).
bool inside_polygon(const std::vector<CapPoint>& ring, double lat, double lon);

// An area or place name made comparable: lower case, accents and punctuation
// gone, blanks single, without a closing "region", "zone", "county" and the
// like ("Haute-Savoie" and "Haute Savoie" compare equal, "Split region" and
// "Split" too).
std::string comparable_name(std::string_view name);

} // namespace feedserver::live
