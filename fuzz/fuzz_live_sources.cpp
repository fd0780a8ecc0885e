// The live data source's translators: the public services' answers (the NWS
// points, stations, observations, forecast and alerts, Open-Meteo's places and
// model weather, the METAR service, raw METAR and the climate report text)
// read and written as the feeds the program parses. The first byte chooses
// the reader; the rest is its answer.
#include <string>

#include "tools/feedserver/gazetteer.h"
#include "tools/feedserver/live/climate_report.h"
#include "tools/feedserver/live/convert.h"
#include "tools/feedserver/live/live_feeds.h"
#include "tools/feedserver/live/sources.h"

using namespace feedserver::live;

namespace {

// A feed written from what a reader made of the answer.
void Write_feed(std::vector<StationReport> reports, std::vector<Day> days,
                std::optional<ClimateReport> almanac) {
    ConditionsFeed feed;
    feed.place = feedserver::known_places().front();
    for (StationReport& r : reports) {
        const bool airport = r.id.size() == 4;
        feed.stations.push_back({std::move(r), airport, "", ""});
    }
    feed.days = std::move(days);
    feed.with_forecast = true;
    feed.almanac = almanac;
    conditions_text(feed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    const int reader = data[0] % 10;
    const std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    if (reader == 8) {
        Write_feed({}, {}, read_climate_report(text));
        return 0;
    }
    if (reader == 9) {
        read_metar(text);
        return 0;
    }
    const json j = json::parse(text, nullptr, false);
    if (j.is_discarded()) return 0;
    const feedserver::Place& place = feedserver::known_places().front();
    switch (reader) {
    case 0:
        read_points(j);
        break;
    case 1: {
        std::vector<Site> sites = read_station_list(j, place.lat, place.lon);
        std::vector<StationReport> reports;
        for (const Site& s : sites)
            if (auto r = read_observation(json::object(), s)) reports.push_back(*r);
        Write_feed(reports, {}, {});
        break;
    }
    case 2: {
        Site site{"KXYZ", "Testville, Test Airport", place.lat, place.lon, 1.0};
        std::vector<StationReport> reports;
        if (auto r = read_observation(j, site)) reports.push_back(*r);
        Write_feed(reports, {}, {});
        break;
    }
    case 3:
        Write_feed({}, read_nws_forecast(j, 5), {});
        break;
    case 4:
        advisory_text(place, read_alerts(j));
        break;
    case 5:
        read_places(j);
        break;
    case 6: {
        ModelWeather m = read_model(j);
        std::vector<StationReport> reports;
        if (m.now) reports.push_back(*m.now);
        Write_feed(reports, m.days, {});
        break;
    }
    case 7: {
        std::vector<StationReport> reports;
        if (auto r = read_awc_metar(j)) reports.push_back(*r);
        Write_feed(reports, {}, {});
        break;
    }
    }
    return 0;
}
