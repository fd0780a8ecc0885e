// The picture addresses of the maps, radar and severe views. Every value
// goes into an address percent-encoded: the country can come from a search
// answer and the radar station and region from the feed.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/options.h"
#include "location/location.h"
#include "maps/maps.h"
#include "platform/os/url_encoding.h"

std::string Map_url() {
    const char* suffix = Animate_maps ? "_anim.gif" : ".gif";
    std::string name;
    if (std::strcmp(Country, "us") != 0)
        name = "2x" + Url_encode(Country) + "_" + Url_encode(Maptype) + suffix;
    else if (Animate_maps && std::strcmp(Maptype, "jt") == 0 && std::strcmp(Region, "us") != 0)
        // The regional jet stream loop has no "2x".
        name = Url_encode(Region) + "_" + Url_encode(Maptype) + suffix;
    else
        name = "2x" + Url_encode(Region) + "_" + Url_encode(Maptype) + suffix;
    return std::string(Map_host) + "/data/640x480/" + name;
}

std::string Radar_url() {
    const char* anim = Animate_radar ? "_anim" : "";
    switch (Radar) {
    case 0: {
        const char* frames = Animate_radar ? "num=6&delay=50&type=N0R&frame=0&scale=1"
                                           : "num=1&delay=15&type=N0R&frame=0&scale=";
        char place[80];
        std::snprintf(place, sizeof place, "&lat=%f&lon=%f", Lat, Lon);
        return std::string(Radar_host) + "/cgi-bin/radar/TOVNIDS?station=" + Url_encode(Nexrad) +
               "&brand=tvk&" + frames + "&noclutter=1" + place + "&label=" + Url_encode(City) +
               ",+" + Url_encode(State);
    }
    case 1:
        return std::string(Icon_host) + "/data/640x480/2xradar" + Url_encode(Radregion) + anim +
               ".gif";
    case 2:
        return std::string(Map_host) + "/data/640x480/2xus_rd" + anim + ".gif";
    default:
        return {}; // the ring offers no other kind
    }
}

std::string Severe_url(int map) {
    switch (map) {
    case 0:
        return std::string(Feed_host) + "/data/severe/current_severe_nosponsor.gif";
    case 1:
        return std::string(Map_host) + "/data/severe/today_severeforecast.gif";
    case 2:
        return std::string(Map_host) + "/data/severe/tomorrow_severeforecast.gif";
    case 3:
        return std::string(Feed_host) + "/data/severe/current_REP_nosponsor.gif";
    case 4:
        return std::string(Map_host) + "/data/images/tropical.gif";
    default:
        return {};
    }
}
