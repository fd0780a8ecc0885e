// The texts the live service answers with, in the formats the program reads:
// the conditions feed (location section, station blocks, almanac, forecast)
// and the advisory feed translated from the alerts of the weather services.
#pragma once

#include "tools/feedserver/gazetteer.h"
#include "tools/feedserver/live/climate_report.h"
#include "tools/feedserver/live/sources.h"

#include <optional>
#include <string>
#include <vector>

namespace feedserver::live {

struct StationBlock {
    StationReport report;
    bool airport = false; // a "Station:" block, else "StationID:"
    std::string url, url_text;
};

struct ConditionsFeed {
    Place place;
    std::string icon; // the current condition word, or empty
    std::vector<StationBlock> stations;
    std::optional<ClimateReport> almanac; // written only when asked for and present
    std::vector<Day> days;                // written only when asked for
    bool with_forecast = false;
};

std::string conditions_text(const ConditionsFeed& feed);

// The advisory codes the program ranks, by event name; an event the table
// does not know takes a code by its severity and keeps its name in the text.
struct AdvisoryCode {
    const char* code;
    int level;
};
AdvisoryCode advisory_code(const std::string& event, const std::string& severity);

// Who the advisories come from, the credit their terms ask for (shown below
// them), and what to say instead when there are none to show for a reason
// other than calm weather ("No warning service for Japan").
struct AdvisorySource {
    std::string name = "the National Weather Service";
    std::string credit;
    std::string notice;
};
std::string advisory_text(const Place& place, const std::vector<Alert>& alerts,
                          const AdvisorySource& source = {});

} // namespace feedserver::live
