// The demo data service's request routing: any path and query, as a client
// may send them, is answered without fault. The input is "path?query".
#include <cctype>
#include <string>

#include "tools/feedserver/router.h"

namespace {

// %XX and '+' as the HTTP server decodes them before routing.
std::string Decode(const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '+') {
            out += ' ';
        } else if (s[i] == '%' && i + 2 < s.size() && std::isxdigit((unsigned char)s[i + 1]) &&
                   std::isxdigit((unsigned char)s[i + 2])) {
            out += static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += s[i];
        }
    }
    return out;
}

feedserver::Query Parse_query(const std::string& text) {
    feedserver::Query query;
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find('&', start);
        if (end == std::string::npos) end = text.size();
        std::string pair = text.substr(start, end - start);
        size_t eq = pair.find('=');
        if (!pair.empty())
            query.emplace(Decode(pair.substr(0, eq)),
                          eq == std::string::npos ? "" : Decode(pair.substr(eq + 1)));
        start = end + 1;
    }
    return query;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string target(reinterpret_cast<const char*>(data), size);
    size_t mark = target.find('?');
    std::string path = Decode(target.substr(0, mark));
    feedserver::Query query =
        mark == std::string::npos ? feedserver::Query{} : Parse_query(target.substr(mark + 1));
    feedserver::ServiceSettings settings;
    feedserver::answer_request(path, query, "127.0.0.1:8765", settings, 1765720800);
    return 0;
}
