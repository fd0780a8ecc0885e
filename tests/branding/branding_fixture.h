// What the branding and About tests share: a data folder for brand.txt and
// upgrade.txt, the main window, the live view and the other views loaded
// off screen, and the brand and About state reset around every test.
#pragma once

#include <string>

#include "about/about.h"
#include "branding/branding.h"
#include "core/folders.h"
#include "core/panels.h"
#include "location/location.h"
#include "platform/os/system.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"
#include "shell/callbacks.h"
#include "shell/reset_state.h"
#include "shell/startup.h"
#include "tests/common/test_env.h"

class BrandingTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        Register_all_callbacks();
        Data_dir = data_folder();
        Directory_data = data_folder() + "/data";
        MakeDir(Data_dir);
        MakeDir(Directory_data);
        Reset_location_state();
        Reset_branding_state();
        Reset_about_state();
        PanelMenu = LoadPanel(0, kPanelFile, PNL_MENU);
        ASSERT_GT(PanelMenu, 0);
        for (auto [handle, number] : Views())
            *handle = LoadPanel(PanelMenu, kPanelFile, number);
    }
    void TearDown() override {
        PanelAbout = DiscardPanel(PanelAbout);
        for (auto [handle, number] : Views())
            *handle = DiscardPanel(*handle);
        PanelMenu = DiscardPanel(PanelMenu);
        Reset_branding_state();
        Reset_about_state();
        Reset_location_state();
        SetDocumentOpener(nullptr);
        PeluTest::TearDown();
    }

    static std::vector<std::pair<int*, int>> Views() {
        return {{&PanelStatus, PNL_STATUS}, {&PanelLive, PNL_LIVE},       {&PanelNet, PNL_NET},
                {&PanelWebmap, PNL_WEBMAP}, {&PanelMaps, PNL_MAPS},       {&PanelRadar, PNL_RADAR},
                {&PanelAlert, PNL_ALERT},   {&PanelWarning, PNL_WARNING}, {&PanelAlarm, PNL_ALARM}};
    }

    // Writes the brand file where the program downloads it and applies it.
    void Apply_brand(const std::string& text) {
        Write_file(std::string(Directory_data) + "/brand.txt", text);
        Process_branding_data();
    }

    static int Attr(int panel, int control, CtrlAttr attr) {
        int value = -1;
        GetCtrlAttribute(panel, control, attr, value);
        return value;
    }
    static std::string Text_attr(int panel, int control, CtrlAttr attr) {
        std::string value;
        GetCtrlAttribute(panel, control, attr, value);
        return value;
    }
    static std::string Text(int panel, int control) {
        std::string value;
        GetCtrlVal(panel, control, value);
        return value;
    }
};
