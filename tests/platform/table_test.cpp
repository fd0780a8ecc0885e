// Table controls: cells of two types, colours, and a sort that moves whole rows.
#include <gtest/gtest.h>

#include "platform/ui/ui.h"
#include "tests/common/test_env.h"

namespace {

enum { CELLS = 2, LEVEL };

int g_clicks, g_row, g_col;
int On_click(int, int, int event, void*, int row, int col) {
    if (event == EVENT_LEFT_DOUBLE_CLICK) {
        ++g_clicks;
        g_row = row;
        g_col = col;
    }
    return 0;
}

class TableTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        RegisterCtrlCallback("Count_tick", On_click);
        panel_ = LoadPanel(0, PELU_FIXTURES "/platform/kinds.uir", 4);
        ASSERT_GT(panel_, 0);
    }
    void TearDown() override {
        DiscardPanel(panel_);
        PeluTest::TearDown();
    }
    std::string Text(int row, int col) {
        std::string s;
        GetTableCellVal(panel_, CELLS, row, col, s);
        return s;
    }
    int panel_ = 0;
};

TEST_F(TableTest, RowsSortByANumberColumnAndKeepTheirCellsAndColours) {
    ASSERT_EQ(InsertTableRows(panel_, CELLS, 1, 3), 0);
    const struct {
        const char* id;
        double distance;
        int color;
    } rows[] = {{"far", 12.5, 0xC8C8C8}, {"near", 0.25, 0xFFFFFF}, {"mid", 3.0, 0xFFFFC8}};
    for (int r = 1; r <= 3; ++r) {
        SetTableCellVal(panel_, CELLS, r, 1, rows[r - 1].id);
        SetTableCellVal(panel_, CELLS, r, 2, rows[r - 1].distance);
        SetTableCellAttribute(panel_, CELLS, r, 1, CellAttr::BackColor, rows[r - 1].color);
    }
    EXPECT_EQ(SetTableCellVal(panel_, CELLS, 1, 2, "text"), UI_ERR_BAD_ATTR); // number column
    EXPECT_EQ(SetTableCellVal(panel_, CELLS, 4, 1, "x"), UI_ERR_INDEX);
    EXPECT_EQ(Text(1, 2), "12.5");

    ASSERT_EQ(SortTableCells(panel_, CELLS, 1, 3, 1, 3, 2, false), 0);
    EXPECT_EQ(Text(1, 1), "near");
    EXPECT_EQ(Text(2, 1), "mid");
    EXPECT_EQ(Text(3, 1), "far");
    int color = 0;
    GetTableCellAttribute(panel_, CELLS, 3, 1, CellAttr::BackColor, color);
    EXPECT_EQ(color, 0xC8C8C8);
    GetTableCellAttribute(panel_, CELLS, 1, 3, CellAttr::BackColor, color);
    EXPECT_EQ(color, -1);

    // A number column appended at the end, then removed with what follows it.
    InsertTableColumns(panel_, CELLS, -1, 1, CellType::Number);
    EXPECT_EQ(SetTableCellVal(panel_, CELLS, 2, 4, 7.0), 0);
    double v = 0;
    GetTableCellVal(panel_, CELLS, 2, 4, v);
    EXPECT_EQ(v, 7.0);
    DeleteTableColumns(panel_, CELLS, 4, -1);
    DeleteTableRows(panel_, CELLS, 2, -1);
    int n = 0;
    GetNumTableColumns(panel_, CELLS, n);
    EXPECT_EQ(n, 3);
    GetNumTableRows(panel_, CELLS, n);
    EXPECT_EQ(n, 1);
}

TEST_F(TableTest, ADoubleClickReportsItsCell) {
    InsertTableRows(panel_, CELLS, 1, 2);
    SetActiveTableCell(panel_, CELLS, 2, 3);
    int row = 0, col = 0;
    GetActiveTableCell(panel_, CELLS, row, col);
    EXPECT_EQ(row, 2);
    EXPECT_EQ(col, 3);
    g_clicks = 0;
    CallCtrlCallback(panel_, CELLS, EVENT_LEFT_DOUBLE_CLICK, 2, 3);
    EXPECT_EQ(g_clicks, 1);
    EXPECT_EQ(g_row, 2);
}

TEST_F(TableTest, AGaugeHoldsItsValueAndRange) {
    SetCtrlVal(panel_, LEVEL, 72.4);
    double v = 0;
    GetCtrlVal(panel_, LEVEL, v);
    EXPECT_DOUBLE_EQ(v, 72.4);
    SetCtrlAttribute(panel_, LEVEL, CtrlAttr::MaxValue, 50);
    int max = 0;
    GetCtrlAttribute(panel_, LEVEL, CtrlAttr::MaxValue, max);
    EXPECT_EQ(max, 50);
}

} // namespace
