// Texts in any language: UTF-8 inside the program, Latin-1 from older feeds
// and files read as the same letters, cuts that never split a letter, and
// text colours that stay readable on any background.
#include <gtest/gtest.h>

#include "platform/os/utf8.h"
#include "platform/ui/contrast.h"
#include "platform/ui/text.h"

namespace {

TEST(Utf8Test, ValidTextStaysAndLatin1BytesBecomeTheirLetters) {
    struct Case {
        std::string in, out;
    } cases[] = {
        {"Phoenix, AZ", "Phoenix, AZ"},
        {"\xC5\x81\xC3\xB3"
         "d\xC5\xBA",
         "\xC5\x81\xC3\xB3"
         "d\xC5\xBA"},                                            // Łódź
        {"\xE6\x9D\xB1\xE4\xBA\xAC", "\xE6\x9D\xB1\xE4\xBA\xAC"}, // 東京
        {"K\xF6ln", "K\xC3\xB6ln"},                               // Latin-1 Köln
        {"72\xB0"
         "F",
         "72\xC2\xB0"
         "F"},                                            // the feeds' degree sign
        {"K\xC3\xB6ln 72\xB0", "K\xC3\xB6ln 72\xC2\xB0"}, // both in one text
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                 // an overlong '/'
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},     // a lone surrogate
        {"ab\xE6\x9D", "ab\xC3\xA6\xC2\x9D"},             // a letter cut short
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Utf8_text(c.in), c.out) << c.in;
        EXPECT_TRUE(Is_utf8(Utf8_text(c.in))) << c.in;
    }
}

TEST(Utf8Test, ACutNeverSplitsALetter) {
    char field[6];
    Copy_text(field, "\xC5\x81\xC3\xB3"
                     "d\xC5\xBA"); // 7 bytes into 5
    EXPECT_STREQ(field, "\xC5\x81\xC3\xB3"
                        "d");
    Copy_text(field, "ab\xE6\x9D\xB1\xE4\xBA\xAC"); // 東 would end past the field
    EXPECT_STREQ(field, "ab\xE6\x9D\xB1");
    char small[5];
    Copy_text(small, "ab\xE6\x9D\xB1");
    EXPECT_STREQ(small, "ab");
    // Latin-1 bytes are whole letters of their own: nothing is dropped.
    Copy_text(small, "25\xB0\xB0\xB0\xB0");
    EXPECT_STREQ(small, "25\xB0\xB0");
    EXPECT_EQ(Utf8_cut("\xF0\x9F\x8C\xA7x", 3), 0u); // a 4-byte letter
}

TEST(ContrastTest, EveryTextColourIsFittedToItsBackground) {
    using platform::Contrast_ratio;
    using platform::Readable_text;
    EXPECT_NEAR(Contrast_ratio(Qt::black, Qt::white), 21.0, 0.01);
    const QColor dark_window(0x35, 0x35, 0x35), status_strip(0xDD, 0xE4, 0xEC);
    const QColor brand_blue(0x2A, 0x60, 0x98), tint_yellow(0xFF, 0xFF, 0x80);
    struct Case {
        QColor text, back;
    } cases[] = {
        {Qt::black, dark_window},
        {Qt::white, status_strip},
        {QColor(0x00, 0x00, 0x80), brand_blue},
        {Qt::white, tint_yellow},
        {QColor(0x80, 0x80, 0x80), dark_window},
        {brand_blue, brand_blue},
        {Qt::black, Qt::white},
    };
    for (const Case& c : cases)
        EXPECT_GE(Contrast_ratio(Readable_text(c.text, c.back), c.back), 4.5)
            << c.text.name().toStdString() << " on " << c.back.name().toStdString();
    // A colour that reads already is kept as the brand chose it.
    EXPECT_EQ(Readable_text(QColor(0x00, 0x00, 0x80), Qt::white), QColor(0x00, 0x00, 0x80));
}

} // namespace
