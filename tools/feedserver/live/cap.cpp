#include "tools/feedserver/live/cap.h"

#include "tools/feedserver/live/convert.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>

namespace feedserver::live {

namespace {

// Element names without a namespace prefix: "cap:info" and "info" alike.
std::string_view local_name(const pugi::xml_node& node) {
    std::string_view name = node.name();
    size_t colon = name.find(':');
    return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

std::vector<pugi::xml_node> children(const pugi::xml_node& node, std::string_view name) {
    std::vector<pugi::xml_node> out;
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element && local_name(c) == name) out.push_back(c);
    return out;
}

std::string child_text(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element && local_name(c) == name) return c.text().get();
    return "";
}

std::pair<std::string, std::string> named_value(const pugi::xml_node& node) {
    return {child_text(node, "valueName"), child_text(node, "value")};
}

// "lat,lon lat,lon ...": pairs that do not read as numbers are left out.
std::vector<CapPoint> read_polygon(const std::string& text) {
    std::vector<CapPoint> ring;
    std::istringstream in(text);
    for (std::string pair; in >> pair;) {
        size_t comma = pair.find(',');
        if (comma == std::string::npos) continue;
        char* end = nullptr;
        double lat = std::strtod(pair.c_str(), &end);
        if (end != pair.c_str() + comma) continue;
        double lon = std::strtod(pair.c_str() + comma + 1, &end);
        if (*end != '\0' || lat < -90 || lat > 90 || lon < -180 || lon > 180) continue;
        ring.push_back({lat, lon});
    }
    if (ring.size() < 3) ring.clear();
    return ring;
}

// "sender,identifier,sent sender,identifier,sent": the identifiers.
std::vector<std::string> read_references(const std::string& text) {
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string triple; in >> triple;) {
        size_t a = triple.find(',');
        size_t b = a == std::string::npos ? a : triple.find(',', a + 1);
        if (b != std::string::npos) out.push_back(triple.substr(a + 1, b - a - 1));
    }
    return out;
}

CapInfo read_info_xml(const pugi::xml_node& node) {
    CapInfo info;
    info.language = child_text(node, "language");
    info.event = child_text(node, "event");
    info.headline = child_text(node, "headline");
    info.description = child_text(node, "description");
    info.instruction = child_text(node, "instruction");
    info.severity = child_text(node, "severity");
    info.sender_name = child_text(node, "senderName");
    info.effective = child_text(node, "effective");
    info.onset = child_text(node, "onset");
    info.expires = child_text(node, "expires");
    for (const pugi::xml_node& p : children(node, "parameter"))
        info.parameters.push_back(named_value(p));
    for (const pugi::xml_node& a : children(node, "area")) {
        CapArea area;
        area.name = child_text(a, "areaDesc");
        for (const pugi::xml_node& p : children(a, "polygon"))
            if (auto ring = read_polygon(p.text().get()); !ring.empty())
                area.polygons.push_back(std::move(ring));
        for (const pugi::xml_node& g : children(a, "geocode"))
            area.codes.push_back(named_value(g));
        info.areas.push_back(std::move(area));
    }
    return info;
}

std::string text_of(const nlohmann::json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

const nlohmann::json& array_of(const nlohmann::json& j, const char* key) {
    static const nlohmann::json empty = nlohmann::json::array();
    auto it = j.find(key);
    return it != j.end() && it->is_array() ? *it : empty;
}

std::vector<std::pair<std::string, std::string>> named_values(const nlohmann::json& list) {
    std::vector<std::pair<std::string, std::string>> out;
    for (const nlohmann::json& v : list)
        if (v.is_object()) out.emplace_back(text_of(v, "valueName"), text_of(v, "value"));
    return out;
}

CapInfo read_info_json(const nlohmann::json& j) {
    CapInfo info;
    info.language = text_of(j, "language");
    info.event = text_of(j, "event");
    info.headline = text_of(j, "headline");
    info.description = text_of(j, "description");
    info.instruction = text_of(j, "instruction");
    info.severity = text_of(j, "severity");
    info.sender_name = text_of(j, "senderName");
    info.effective = text_of(j, "effective");
    info.onset = text_of(j, "onset");
    info.expires = text_of(j, "expires");
    info.parameters = named_values(array_of(j, "parameter"));
    for (const nlohmann::json& a : array_of(j, "area")) {
        if (!a.is_object()) continue;
        CapArea area;
        area.name = text_of(a, "areaDesc");
        // One polygon as text, or a list of them.
        std::vector<std::string> rings;
        if (auto p = a.find("polygon"); p != a.end() && p->is_string()) rings.push_back(*p);
        for (const nlohmann::json& ring : array_of(a, "polygon"))
            if (ring.is_string()) rings.push_back(ring.get<std::string>());
        for (const std::string& text : rings)
            if (auto r = read_polygon(text); !r.empty()) area.polygons.push_back(std::move(r));
        area.codes = named_values(array_of(a, "geocode"));
        info.areas.push_back(std::move(area));
    }
    return info;
}

std::string lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        c = char(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

} // namespace

std::string CapInfo::parameter(std::string_view name) const {
    for (const auto& [key, value] : parameters)
        if (key.size() >= name.size() &&
            key.compare(key.size() - name.size(), name.size(), name.data(), name.size()) == 0)
            return value;
    return "";
}

std::optional<CapAlert> read_cap_xml(std::string_view xml) {
    pugi::xml_document doc;
    if (!doc.load_buffer(xml.data(), xml.size())) return std::nullopt;
    pugi::xml_node root = doc.document_element();
    if (local_name(root) != "alert") return std::nullopt;
    CapAlert a;
    a.identifier = child_text(root, "identifier");
    if (a.identifier.empty()) return std::nullopt;
    a.sender = child_text(root, "sender");
    a.sent = child_text(root, "sent");
    a.status = child_text(root, "status");
    a.msg_type = child_text(root, "msgType");
    a.references = read_references(child_text(root, "references"));
    for (const pugi::xml_node& i : children(root, "info"))
        a.infos.push_back(read_info_xml(i));
    return a;
}

std::optional<CapAlert> read_cap_json(const nlohmann::json& j) {
    if (!j.is_object()) return std::nullopt;
    CapAlert a;
    a.identifier = text_of(j, "identifier");
    if (a.identifier.empty()) return std::nullopt;
    a.sender = text_of(j, "sender");
    a.sent = text_of(j, "sent");
    a.status = text_of(j, "status");
    a.msg_type = text_of(j, "msgType");
    a.references = read_references(text_of(j, "references"));
    for (const nlohmann::json& i : array_of(j, "info"))
        if (i.is_object()) a.infos.push_back(read_info_json(i));
    return a;
}

std::vector<CapAlert> alerts_in_force(std::vector<CapAlert> alerts, std::time_t now) {
    std::set<std::string> followed;
    for (const CapAlert& a : alerts)
        for (const std::string& r : a.references)
            followed.insert(r);
    std::vector<CapAlert> out;
    for (CapAlert& a : alerts) {
        bool live_kind = a.msg_type == "Alert" || a.msg_type == "Update";
        if (!live_kind || a.status != "Actual" || followed.count(a.identifier)) continue;
        std::erase_if(a.infos, [&](const CapInfo& i) {
            std::optional<std::time_t> until = parse_iso_time(i.expires);
            return until && *until <= now;
        });
        if (!a.infos.empty()) out.push_back(std::move(a));
    }
    return out;
}

std::vector<const CapInfo*> infos_for_language(const CapAlert& alert, std::string_view language) {
    auto base = [](const std::string& tag) {
        std::string l = lower(tag.substr(0, tag.find('-')));
        return l.empty() ? std::string("en") : l; // the standard's default is en-US
    };
    std::string want;
    for (std::string_view choice : {language, std::string_view("en")}) {
        for (const CapInfo& i : alert.infos)
            if (base(i.language) == lower(choice)) want = lower(choice);
        if (!want.empty()) break;
    }
    if (want.empty() && !alert.infos.empty()) want = base(alert.infos[0].language);
    std::vector<const CapInfo*> out;
    for (const CapInfo& i : alert.infos)
        if (base(i.language) == want) out.push_back(&i);
    return out;
}

bool inside_polygon(const std::vector<CapPoint>& ring, double lat, double lon) {
    bool inside = false;
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
        const CapPoint &a = ring[i], &b = ring[j];
        if ((a.lat > lat) != (b.lat > lat) &&
            lon < (b.lon - a.lon) * (lat - a.lat) / (b.lat - a.lat) + a.lon)
            inside = !inside;
    }
    return inside;
}

std::string comparable_name(std::string_view name) {
    // Base letters of U+00C0..U+00FF and U+0100..U+017F.
    static const char latin1[] = "aaaaaaaceeeeiiiidnooooo ouuuuytsaaaaaaaceeeeiiiidnooooo ouuuuyty";
    static const char extended_a[] =
        "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiiiiijjkkkllllll"
        "llllnnnnnnnnnoooooooorrrrrrssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";
    std::string out;
    auto put = [&](char c) {
        bool blank = !std::isalnum(static_cast<unsigned char>(c)) && !(c & 0x80);
        if (blank) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += char(std::tolower(static_cast<unsigned char>(c)));
        }
    };
    for (size_t i = 0; i < name.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(name[i]);
        if (c >= 0xC3 && c <= 0xC5 && i + 1 < name.size()) {
            unsigned code = ((c & 0x1F) << 6) | (static_cast<unsigned char>(name[i + 1]) & 0x3F);
            if (code >= 0xC0 && code <= 0xFF) {
                put(latin1[code - 0xC0]);
                ++i;
                continue;
            }
            if (code >= 0x100 && code <= 0x17F) {
                put(extended_a[code - 0x100]);
                ++i;
                continue;
            }
        }
        put(char(c));
    }
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    // Services name an area "Rijeka region" or "Eastern coastal zone" where a
    // gazetteer says "Rijeka": a closing word of this kind is left out.
    for (const char* word :
         {" region", " zone", " county", " district", " province", " department", " area"}) {
        size_t n = std::strlen(word);
        if (out.size() > n && out.compare(out.size() - n, n, word) == 0) {
            out.resize(out.size() - n);
            break;
        }
    }
    return out;
}

} // namespace feedserver::live
