// The settings file: values come back exactly, records live side by side,
// and a damaged or interrupted file never restores half a panel.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "platform/os/system.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/ui.h"
#include "tests/common/test_env.h"

namespace {

// Control ids of the fixture panel, in file order from 2.
enum { COUNT = 2, RATIO, NAME, NOTE, TEXT, ON, LAMP, UNIT, CODE, PLACES, GO };

class PanelStateTest : public PeluTest {
  protected:
    void SetUp() override {
        PeluTest::SetUp();
        file_ = home() + "/setup.bin";
        panel_ = Load();
        ASSERT_GT(panel_, 0);
    }
    void TearDown() override {
        DiscardPanel(panel_);
        SetBeforeRenameHook(nullptr);
        PeluTest::TearDown();
    }
    static int Load(int number = 1) {
        return LoadPanel(0, PELU_FIXTURES "/platform/kinds.uir", number);
    }

    void Change_every_value(int panel) {
        SetCtrlVal(panel, COUNT, -17);
        SetCtrlVal(panel, RATIO, 0.1 + 0.2); // not representable in two decimals
        SetCtrlVal(panel, NAME,
                   std::string("\xC5\x81\xC3\xB3"
                               "d\xC5\xBA \xC2\xB0 100%")); // Łódź ° 100%
        SetCtrlVal(panel, NOTE, "");
        SetCtrlVal(panel, TEXT, "two\nlines");
        SetCtrlVal(panel, ON, 1);
        SetCtrlVal(panel, LAMP, 1);
        SetCtrlVal(panel, UNIT, 3);
        SetCtrlVal(panel, CODE, "a");
        InsertListItem(panel, PLACES, -1, "Boston, MA", "02108");
        InsertListItem(panel, PLACES, -1, "", "");
        SetCtrlIndex(panel, PLACES, 1);
    }

    std::string file_;
    int panel_ = 0;
};

TEST_F(PanelStateTest, EveryKindComesBackExactlyAsSaved) {
    Change_every_value(panel_);
    ASSERT_EQ(SavePanelState(panel_, file_, 4), 0);

    int fresh = Load();
    ASSERT_EQ(RecallPanelState(fresh, file_, 4), 0);
    int i = 0;
    double d = 0;
    std::string s;
    GetCtrlVal(fresh, COUNT, i);
    EXPECT_EQ(i, -17);
    GetCtrlVal(fresh, RATIO, d);
    EXPECT_EQ(d, 0.1 + 0.2);
    GetCtrlVal(fresh, NAME, s);
    EXPECT_EQ(s, "\xC5\x81\xC3\xB3"
                 "d\xC5\xBA \xC2\xB0 100%");
    GetCtrlVal(fresh, NOTE, s);
    EXPECT_EQ(s, "");
    GetCtrlVal(fresh, TEXT, s);
    EXPECT_EQ(s, "two\nlines");
    GetCtrlVal(fresh, ON, i);
    EXPECT_EQ(i, 1);
    GetCtrlVal(fresh, LAMP, i);
    EXPECT_EQ(i, 1);
    GetCtrlVal(fresh, UNIT, i);
    EXPECT_EQ(i, 3);
    GetCtrlVal(fresh, CODE, s);
    EXPECT_EQ(s, "a");
    int count = 0, index = -1;
    GetNumListItems(fresh, PLACES, count);
    GetCtrlIndex(fresh, PLACES, index);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(index, 1);
    GetLabelFromIndex(fresh, PLACES, 1, s);
    EXPECT_EQ(s, "Boston, MA");
    GetValueFromIndex(fresh, PLACES, 1, s);
    EXPECT_EQ(s, "02108");
    GetLabelFromIndex(fresh, PLACES, 2, s);
    EXPECT_EQ(s, "");
    DiscardPanel(fresh);
}

TEST_F(PanelStateTest, IndexesLiveSideBySide) {
    SetCtrlVal(panel_, COUNT, 1);
    SavePanelState(panel_, file_, 1);
    SetCtrlVal(panel_, COUNT, 2);
    SavePanelState(panel_, file_, 2);
    SetCtrlVal(panel_, COUNT, 3);
    SavePanelState(panel_, file_, 1); // replaces index 1 only

    int value = 0;
    ASSERT_EQ(RecallPanelState(panel_, file_, 2), 0);
    GetCtrlVal(panel_, COUNT, value);
    EXPECT_EQ(value, 2);
    ASSERT_EQ(RecallPanelState(panel_, file_, 1), 0);
    GetCtrlVal(panel_, COUNT, value);
    EXPECT_EQ(value, 3);
}

TEST_F(PanelStateTest, AMissingIndexOrFileFailsAndLeavesTheControls) {
    SetCtrlVal(panel_, COUNT, 9);
    EXPECT_EQ(RecallPanelState(panel_, file_, 1), UI_ERR_STATE_MISSING); // no file yet
    SavePanelState(panel_, file_, 1);
    SetCtrlVal(panel_, COUNT, 5);
    EXPECT_EQ(RecallPanelState(panel_, file_, 7), UI_ERR_STATE_MISSING);
    int value = 0;
    GetCtrlVal(panel_, COUNT, value);
    EXPECT_EQ(value, 5);
}

TEST_F(PanelStateTest, ARecordOfAnotherPanelRestoresOnlyTheControlsItShares) {
    SetCtrlVal(panel_, COUNT, 42);
    SavePanelState(panel_, file_, 3);
    int other = Load(2);
    ASSERT_EQ(RecallPanelState(other, file_, 3), 0);
    int value = 0;
    GetCtrlVal(other, COUNT, value);
    EXPECT_EQ(value, 42);
    DiscardPanel(other);
}

TEST_F(PanelStateTest, ADamagedFileFailsEveryRecallWithoutACrash) {
    Change_every_value(panel_);
    SavePanelState(panel_, file_, 1);
    SavePanelState(panel_, file_, 2);
    const std::string good = Read_file(file_);
    const std::string damaged[] = {
        good.substr(0, good.size() / 2),                    // cut short
        good.substr(0, good.find("[2]")),                   // whole record lost
        std::string(good).replace(good.size() / 3, 1, "#"), // one byte changed
        "",                                                 // empty
        std::string(4096, '\xff'),                          // garbage
        "pelu-settings 1\n[1]\nCOUNT i 5\n",                // no check line
        "pelu-settings 1\n[1]\nCOUNT i 5\n#check zz\n",     // bad check line
    };
    for (const auto& text : damaged) {
        Write_file(file_, text);
        SetCtrlVal(panel_, COUNT, 77);
        EXPECT_LT(RecallPanelState(panel_, file_, 1), 0) << text.size();
        int value = 0;
        GetCtrlVal(panel_, COUNT, value);
        EXPECT_EQ(value, 77);
    }
}

TEST_F(PanelStateTest, SavingOverADamagedFileKeepsTheDamagedCopy) {
    Write_file(file_, "garbage");
    SetCtrlVal(panel_, COUNT, 8);
    ASSERT_EQ(SavePanelState(panel_, file_, 1), 0);
    EXPECT_EQ(Read_file(file_ + ".damaged"), "garbage");
    EXPECT_EQ(RecallPanelState(panel_, file_, 1), 0);
}

TEST_F(PanelStateTest, ASaveInterruptedBeforeItsRenameLeavesThePreviousFile) {
    SetCtrlVal(panel_, COUNT, 1);
    SavePanelState(panel_, file_, 1);
    const std::string before = Read_file(file_);

    SetBeforeRenameHook([](const std::string&) { return false; }); // dies before the rename
    SetCtrlVal(panel_, COUNT, 2);
    EXPECT_LT(SavePanelState(panel_, file_, 1), 0);
    SetBeforeRenameHook(nullptr);

    EXPECT_EQ(Read_file(file_), before);
    int value = 0;
    ASSERT_EQ(RecallPanelState(panel_, file_, 1), 0);
    GetCtrlVal(panel_, COUNT, value);
    EXPECT_EQ(value, 1);
}

// Older builds kept texts as Latin-1 bytes: such a file still loads, and its
// texts come back as the same letters in UTF-8.
TEST_F(PanelStateTest, AFileOfAnOlderBuildWithLatin1TextsLoads) {
    const std::string body = "pelu-settings 1\n[1]\n"
                             "NAME s K%F6ln%20%B0%20100%25\n"
                             "PLACES L 0 1 Z%FCrich s 8000\n";
    uint32_t h = 2166136261u; // the file's FNV-1a check of everything above it
    for (unsigned char c : body)
        h = (h ^ c) * 16777619u;
    char check[32];
    std::snprintf(check, sizeof check, "#check %08x\n", h);
    Write_file(file_, body + check);

    ASSERT_EQ(RecallPanelState(panel_, file_, 1), 0);
    std::string s;
    GetCtrlVal(panel_, NAME, s);
    EXPECT_EQ(s, "K\xC3\xB6ln \xC2\xB0 100%");
    GetLabelFromIndex(panel_, PLACES, 0, s);
    EXPECT_EQ(s, "Z\xC3\xBCrich");

    // Saved again, the file holds UTF-8 from then on and reads the same.
    ASSERT_EQ(SavePanelState(panel_, file_, 1), 0);
    EXPECT_NE(Read_file(file_).find("K%C3%B6ln"), std::string::npos);
    ASSERT_EQ(RecallPanelState(panel_, file_, 1), 0);
    GetCtrlVal(panel_, NAME, s);
    EXPECT_EQ(s, "K\xC3\xB6ln \xC2\xB0 100%");
}

TEST_F(PanelStateTest, CallsOnAPanelThatIsNotLoadedFailWithoutEffect) {
    int gone = Load();
    DiscardPanel(gone);
    int value = 0;
    EXPECT_EQ(SavePanelState(gone, file_, 1), UI_ERR_BAD_HANDLE);
    EXPECT_FALSE(std::filesystem::exists(file_));
    EXPECT_EQ(RecallPanelState(0, file_, 1), UI_ERR_BAD_HANDLE);
    EXPECT_EQ(SetCtrlVal(gone, COUNT, 1), UI_ERR_BAD_HANDLE);
    EXPECT_EQ(GetCtrlVal(0, COUNT, value), UI_ERR_BAD_HANDLE);
}

} // namespace

// A view built only when first shown reads its settings without its panel:
// the saved value, a list's chosen item, else what the panel file starts with.
TEST_F(PanelStateTest, ASavedValueReadsWithoutThePanel) {
    const std::string kinds = PELU_FIXTURES "/platform/kinds.uir";
    int count = 0, unit = 0;
    double ratio = 0;
    std::string code, name;
    EXPECT_EQ(RecallSavedValue(file_, 4, kinds, 1, COUNT, count), 0); // no file yet
    EXPECT_EQ(RecallSavedValue(file_, 4, kinds, 1, CODE, code), 0);
    EXPECT_EQ(count, 3);
    EXPECT_EQ(code, "b");

    Change_every_value(panel_);
    ASSERT_EQ(SavePanelState(panel_, file_, 4), 0);
    EXPECT_EQ(RecallSavedValue(file_, 4, kinds, 1, COUNT, count), 0);
    EXPECT_EQ(RecallSavedValue(file_, 4, kinds, 1, RATIO, ratio), 0);
    EXPECT_EQ(RecallSavedValue(file_, 4, kinds, 1, UNIT, unit), 0);
    EXPECT_EQ(RecallSavedValue(file_, 4, kinds, 1, CODE, code), 0);
    EXPECT_EQ(RecallSavedValue(file_, 4, kinds, 1, PLACES, name), 0);
    EXPECT_EQ(count, -17);
    EXPECT_EQ(ratio, 0.1 + 0.2);
    EXPECT_EQ(unit, 3);
    EXPECT_EQ(code, "a");
    EXPECT_EQ(name, "02108");                                         // the chosen item's value
    EXPECT_EQ(RecallSavedValue(file_, 5, kinds, 1, COUNT, count), 0); // another record
    EXPECT_EQ(count, 3);
    EXPECT_EQ(RecallSavedValue(file_, 4, kinds, 1, 99, count), UI_ERR_BAD_HANDLE);

    std::string text = Read_file(file_);
    text.replace(text.find("-17"), 3, "-18"); // no longer what the check line covers
    Write_file(file_, text);
    EXPECT_EQ(RecallSavedValue(file_, 4, kinds, 1, COUNT, count), UI_ERR_STATE_FILE);
    EXPECT_EQ(count, 3); // as the built panel would keep it: its initial value
}
