// The version file, the notice of a newer version on the status strip and the
// About panel, and the About panel's buttons.
#include "pelu_version.h"
#include "shell/reset_state.h"
#include "tests/branding/branding_fixture.h"

namespace {

class AboutTest : public BrandingTest {
  protected:
    void SetUp() override {
        BrandingTest::SetUp();
        Version = PELU_VERSION_NUMBER;
        Quit = 0;
    }
    void TearDown() override {
        Quit = 0;
        Version = 0;
        BrandingTest::TearDown();
    }
    void Read_version_file(const std::string& text) {
        Write_file(std::string(Directory_data) + "/upgrade.txt", text);
        Process_upgrade();
    }
};

TEST_F(AboutTest, TheVersionFileNamesTheNewestVersionAndItsPage) {
    struct {
        const char* name;
        const char* file; // nullptr: no file
        float latest;
        const char* url;
    } cases[] = {
        {"example", "Pelu,2.5,http://dl.example/up.html\nPelu,9.9,http://other/\n", 2.5f,
         "http://dl.example/up.html"},
        {"blanks and CRLF", " Pelu , 1.25 , http://dl.example/x \r\n", 1.25f,
         "http://dl.example/x"},
        {"not a number", "Pelu,soon,http://dl.example/\n", 0.0f, "http://dl.example/"},
        {"more fields", "Pelu,3.0,http://dl.example/,extra\n", 3.0f, "http://dl.example/"},
    };
    for (const auto& c : cases) {
        Reset_about_state();
        Read_version_file(c.file);
        EXPECT_FLOAT_EQ(Latest, c.latest) << c.name;
        EXPECT_STREQ(Latest_url, c.url) << c.name;
    }
}

TEST_F(AboutTest, AMissingOrEmptyFileChangesNothing) {
    Read_version_file("Pelu,2.5,http://dl.example/\n");
    std::remove((std::string(Directory_data) + "/upgrade.txt").c_str());
    Process_upgrade();
    EXPECT_FLOAT_EQ(Latest, 2.5f);
    Read_version_file("");
    EXPECT_FLOAT_EQ(Latest, 2.5f);
    EXPECT_STREQ(Latest_url, "http://dl.example/");
}

TEST_F(AboutTest, ANewerVersionIsAnnouncedAndAnOlderOneIsNot) {
    About_menu_callback();
    Read_version_file("Pelu,9.5,http://dl.example/\n");
    EXPECT_EQ(Attr(PanelStatus, STATUS_NEW_VERSION, CtrlAttr::Visible), 1);
    EXPECT_EQ(Text_attr(PanelStatus, STATUS_NEW_VERSION, CtrlAttr::LabelText),
              "Version 9.5 is available");
    EXPECT_EQ(Text(PanelAbout, ABOUT_NEW_VERSION), "Version 9.5 is available");
    EXPECT_EQ(Attr(PanelAbout, ABOUT_UPGRADE, CtrlAttr::Dimmed), 0);

    Read_version_file("Pelu,0.5,http://dl.example/\n");
    EXPECT_EQ(Attr(PanelStatus, STATUS_NEW_VERSION, CtrlAttr::Visible), 0);
    EXPECT_EQ(Attr(PanelAbout, ABOUT_NEW_VERSION, CtrlAttr::Visible), 0);
    EXPECT_EQ(Attr(PanelAbout, ABOUT_UPGRADE, CtrlAttr::Dimmed), 1);

    // Newer, but with nothing a browser can open: no upgrade.
    Read_version_file("Pelu,9.5,file:///etc/passwd\n");
    EXPECT_EQ(Attr(PanelAbout, ABOUT_UPGRADE, CtrlAttr::Dimmed), 1);
}

TEST_F(AboutTest, TheAboutPanelShowsThisBuildAndOpensOnce) {
    About_menu_callback();
    const int first = PanelAbout;
    ASSERT_GT(first, 0);
    About_menu_callback();
    EXPECT_EQ(PanelAbout, first);
    EXPECT_EQ(Text(PanelAbout, ABOUT_VERSION_TEXT), std::string("Version ") + PELU_VERSION);
    double version = 0;
    GetCtrlVal(PanelAbout, ABOUT_VERSION, version);
    EXPECT_DOUBLE_EQ(version, PELU_VERSION_NUMBER);
    CallCtrlCallback(PanelAbout, ABOUT_CLOSE, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(PanelAbout, 0);
}

TEST_F(AboutTest, TheUpgradeButtonOpensThePageAndEndsTheProgramOnlyWithAnAddress) {
    static std::string opened;
    opened.clear();
    SetDocumentOpener([](const std::string& target) {
        opened = target;
        return true;
    });
    About_menu_callback();
    CallCtrlCallback(PanelAbout, ABOUT_UPGRADE, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(Quit, 0) << "no address: the program stays";
    EXPECT_GT(PanelAbout, 0);
    EXPECT_TRUE(opened.empty());

    Read_version_file("Pelu,9.5,https://dl.example/new\n");
    CallCtrlCallback(PanelAbout, ABOUT_UPGRADE, EVENT_COMMIT, 0, 0);
    EXPECT_EQ(opened, "https://dl.example/new");
    EXPECT_EQ(Quit, 1);
    EXPECT_EQ(PanelAbout, 0);
}

} // namespace
