// The pictures of a header page: which <img> sources a page names.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/http/html_images.h"

namespace {

TEST(HtmlImagesTest, EachImgSourceOnceInPageOrder) {
    using List = std::vector<std::string>;
    struct Case {
        const char* html;
        List sources;
    } cases[] = {
        {R"(<img src="a.gif"><IMG SRC='b.png'><img src=c.jpg>)", {"a.gif", "b.png", "c.jpg"}},
        {R"(<img alt="x" width=3 src = "d.gif" />)", {"d.gif"}},
        {"<img\n  src=\"e.gif\">", {"e.gif"}},
        {R"(<img src="a.gif"><img src="a.gif">)", {"a.gif"}},      // once
        {R"(<img src="has > inside.gif">)", {"has > inside.gif"}}, // quoted '>'
        {R"(<img data-src="lazy.gif">)", {"lazy.gif"}},            // a name ending in src
        {R"(<img srcset="big.gif 2x" src="s.gif">)", {"s.gif"}},
        {R"(<imgx src="no.gif"><image src="no.gif">)", {}}, // other tags
        {R"(<a href="x"> src="no.gif"</a>)", {}},
        {R"(<img alt="y"> src="no.gif")", {}}, // after the tag's end
        {R"(<img src=""><img src=>)", {}},
        {R"(<img src="unclosed.gif)", {"\"unclosed.gif"}},
        {"<img src", {}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Html_image_sources(c.html, 32), c.sources) << c.html;

    std::string many;
    for (int i = 0; i < 40; ++i)
        many += "<img src=\"p" + std::to_string(i) + ".gif\">";
    const List first = Html_image_sources(many, 32);
    ASSERT_EQ(first.size(), 32u);
    EXPECT_EQ(first.back(), "p31.gif");
}

} // namespace
