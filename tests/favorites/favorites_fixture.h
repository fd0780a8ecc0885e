// The live panel off screen with its favourites list, a station record to
// add, and a feed host where nothing listens (downloads fail at once).
#pragma once

#include <cstdio>
#include <string>

#include "core/options.h"
#include "favorites/favorites.h"
#include "shell/refresh.h"
#include "shell/reset_state.h"
#include "shell/settings.h"
#include "tests/live/live_fixture.h"

class FavoritesTest : public LiveTest {
  protected:
    void SetUp() override {
        LiveTest::SetUp();
        Reset_favorites_state();
        std::snprintf(Feed_host, sizeof Feed_host, "http://127.0.0.1:1");
    }
    void TearDown() override {
        Reset_fetch_state(); // waits for the favourites' downloads
        Reset_favorites_state();
        LiveTest::TearDown();
    }

    // Makes `id` the live station, as a parsed feed and the station list do.
    static void Live_station(const std::string& id, const std::string& city = "Testville",
                             const std::string& neighborhood = "") {
        No_rows = 1;
        Live_station_no = 1;
        std::snprintf(MesoData[1].StationID, sizeof MesoData[1].StationID, "%s", id.c_str());
        std::snprintf(MesoData[1].City, sizeof MesoData[1].City, "%s", city.c_str());
        std::snprintf(MesoData[1].Neighborhood, sizeof MesoData[1].Neighborhood, "%s",
                      neighborhood.c_str());
    }
    static void Place(const char* zip, const char* city, const char* state, const char* wmo) {
        std::snprintf(Zip, sizeof Zip, "%s", zip);
        std::snprintf(City, sizeof City, "%s", city);
        std::snprintf(State, sizeof State, "%s", state);
        std::snprintf(International, sizeof International, "%s", wmo);
    }
    static void Press(int control) { CallCtrlCallback(PanelLive, control, EVENT_COMMIT, 0, 0); }
    // Chooses list entry `index` as the user does.
    static void Choose(int index) {
        SetCtrlIndex(PanelLive, LIVE_FAVORITES, index);
        Press(LIVE_FAVORITES);
    }
    static int Entries() {
        int n = 0;
        GetNumListItems(PanelLive, LIVE_FAVORITES, n);
        return n;
    }
    static std::string Label(int index) {
        std::string s;
        GetLabelFromIndex(PanelLive, LIVE_FAVORITES, index, s);
        return s;
    }
    static int Visible(int control) {
        int v = -1;
        GetCtrlAttribute(PanelLive, control, CtrlAttr::Visible, v);
        return v;
    }
    static int Back_color(int control) {
        int c = -1;
        GetCtrlAttribute(PanelLive, control, CtrlAttr::BackColor, c);
        return c;
    }
};
