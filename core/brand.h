// The brand record: what the downloaded brand file sets (the application
// title, colours, links and header pages), and the brand code the requests
// name as their client. Branding reads and writes them; every view reads them.
#pragma once

// Texts hold at most one character less than their arrays; colours are 0xRRGGBB.
struct BrandRecord {
    char url_base[200];                    // the data service's web pages, ending in "/"
    char url_faq[200];                     // the FAQ page
    int url_base_includeus;                // 1: map and forecast links take the "us/" path part
    char include_topleftlogo[200];         // page of the top-left logo pane
    char url_banner[200];                  // page of the banner pane
    char include_toprightpane[200];        // page of the top-right pane
    char ico_linkicon[200];                // page whose picture becomes the link buttons' icon
    int color_bgroundcolor;                // background of the views
    int color_fgroundcolor;                // outlines of the pictures
    int color_dialcolor;                   // faces of the wind dial and the humidity meter
    int color_dialbackground;              // their outlines; the thermometer's tube
    int color_dropdowncolor;               // background of the station and favourite lists
    int color_dropdowntext;                // text of those lists
    int font_textcolor;                    // normal text colour
    int color_dialneedle;                  // the needle and the humidity bar
    int color_thermometer;                 // the thermometer's fill
    int font_creditstextcolor;             // the credits line
    int font_titlecolor;                   // the live view's titles
    char advertisement_buybuttontext[200]; // as read, line end included
    char advertisement_buybuttonurl[200];
    char file_version[200];
    char url_upgrade[500];       // the version file
    char application_title[200]; // shown in the window title, tray texts and messages
};

extern BrandRecord BrandData;
extern char Sponsor_code[80]; // brand code, the last line of data/sponsor.dat
