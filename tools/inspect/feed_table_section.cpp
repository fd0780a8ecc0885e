// The "table" section of pelu-inspect feed: the neighborhood table as the
// program draws it after the parse, on its panel loaded off screen. One
// object per row, nearest station first: "cells", the twelve texts as shown,
// and "bg", the twelve background colours as "#RRGGBB" (null for a cell that
// has no colour of its own).
#include <cstdio>
#include <string>

#include "core/folders.h"
#include "core/panels.h"
#include "platform/ui/ui.h"
#include "shell/startup.h"
#include "tools/inspect/inspect.h"

namespace {

constexpr int kInspectTableColumns = 12;

std::string Inspect_table_color(int color) {
    if (color < 0) return "null";
    char text[16];
    std::snprintf(text, sizeof text, "\"#%06X\"", color & 0xFFFFFF);
    return text;
}

std::string Inspect_table_row(int row) {
    std::string cells, backs;
    for (int c = 1; c <= kInspectTableColumns; c++) {
        std::string text;
        int color = -1;
        GetTableCellVal(PanelNet, NET_TABLE, row, c, text);
        GetTableCellAttribute(PanelNet, NET_TABLE, row, c, CellAttr::BackColor, color);
        const char* comma = c > 1 ? ", " : "";
        cells += comma + Inspect_json_string(text.c_str());
        backs += comma + Inspect_table_color(color);
    }
    return "{\"cells\": [" + cells + "], \"bg\": [" + backs + "]}";
}

} // namespace

// Before the parse: the table's panel off screen, so the parse fills it.
bool Inspect_feed_table_prepare() {
    PanelNet = LoadPanel(0, kPanelFile, PNL_NET);
    return PanelNet > 0;
}

// After the parse: ", "table": [...]".
std::string Inspect_feed_table_section() {
    int rows = 0;
    GetNumTableRows(PanelNet, NET_TABLE, rows);
    std::string out = ", \"table\": [";
    for (int r = 1; r <= rows; r++)
        out += (r > 1 ? ", " : "") + Inspect_table_row(r);
    return out + "]";
}
