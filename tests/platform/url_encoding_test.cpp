// Values in request addresses: the one percent-encoder the program's
// requests and links and the data service's upstream requests share.
#include <gtest/gtest.h>

#include "platform/os/url_encoding.h"

namespace {

TEST(UrlEncodingTest, EveryByteButTheUnreservedIsEncoded) {
    struct Case {
        std::string in, keep, out;
    } cases[] = {
        {"Phoenix", "", "Phoenix"},
        {"az-09._~AZ", "", "az-09._~AZ"},                       // the unreserved bytes stay
        {"K\xC3\xB6ln", "", "K%C3%B6ln"},                       // UTF-8, byte by byte
        {"\xE6\x9D\xB1\xE4\xBA\xAC", "", "%E6%9D%B1%E4%BA%AC"}, // 東京
        {"K\xF6ln", "", "K%F6ln"},                              // a Latin-1 byte as it is
        {"a b", "", "a%20b"},
        {"x?y=1&z#f/../%", "", "x%3Fy%3D1%26z%23f%2F..%2F%25"}, // no query, fragment or path
        {"St. John's+NL", "+", "St.%20John%27s+NL"},            // `keep` names bytes that stay
        {std::string("a\0b", 3), "", "a%00b"},                  // a zero byte does not end the text
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Url_encode(c.in, c.keep), c.out) << c.in;
        EXPECT_EQ(Url_decode(c.out), c.in) << c.out;
    }
}

TEST(UrlEncodingTest, DecodingLeavesAPercentWithoutTwoHexDigits) {
    EXPECT_EQ(Url_decode("100%"), "100%");
    EXPECT_EQ(Url_decode("%4"), "%4");
    EXPECT_EQ(Url_decode("%zz%41"), "%zzA");
    EXPECT_EQ(Url_decode("%c3%b6"), "\xC3\xB6"); // lower-case hex reads too
}

} // namespace
