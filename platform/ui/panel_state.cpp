// The settings file: one record of control values per panel index.
//
//   pelu-settings 1
//   [13]
//   UPDATE_TIMER i 10
//   LAT d 0x1.5p+5
//   CITY s New%20York
//   FAVORITES L 0 2 s Home s 0 s Boston s 02108     (selected, count, then type/label/value)
//   #check 1a2b3c4d
//
// Controls are stored by name, so a record still recalls after controls are
// added to a panel. Doubles are written as hexadecimal floats and come back
// to the last bit. The check line covers everything above it: a file cut
// short or garbled fails every recall instead of restoring half a panel.
#include <QFile>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

#include "platform/os/system.h"
#include "platform/os/url_encoding.h"
#include "platform/os/utf8.h"
#include "platform/ui/internal.h"
#include "platform/ui/panel_state.h"

namespace {

using platform::Control;
using platform::ListItem;
using platform::Value;

constexpr const char* kHeader = "pelu-settings 1";

// One record: control name -> its encoded line (the words after the name).
using Record = std::map<std::string, std::string>;
using Records = std::map<int, Record>;

uint32_t Checksum(const std::string& s) {
    uint32_t h = 2166136261u; // FNV-1a
    for (unsigned char c : s)
        h = (h ^ c) * 16777619u;
    return h;
}

// A text is one word of its line: every printable byte but the blank and
// "%" stays as it is, the others are percent-encoded.
constexpr const char* kPlain_bytes = "!\"#$&'()*+,/:;<=>?@[\\]^`{|}";

std::string Escape(const std::string& s) {
    return s.empty() ? "%" : Url_encode(s, kPlain_bytes); // a lone % stands for the empty text
}

// Texts come back as UTF-8; older builds wrote Latin-1, which still reads.
std::string Unescape(const std::string& s) {
    return s == "%" ? "" : Utf8_text(Url_decode(s));
}

std::string Encode_value(const Value& v) {
    if (auto i = std::get_if<int>(&v)) return "i " + std::to_string(*i);
    if (auto d = std::get_if<double>(&v)) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "d %a", *d);
        return buf;
    }
    return "s " + Escape(std::get<std::string>(v));
}

bool Decode_value(std::istream& in, Value& v) {
    std::string type, word;
    if (!(in >> type >> word)) return false;
    if (type == "i")
        v = std::atoi(word.c_str());
    else if (type == "d")
        v = std::strtod(word.c_str(), nullptr);
    else if (type == "s")
        v = Unescape(word);
    else
        return false;
    return true;
}

std::string Encode_control(Control& c) {
    if (auto* items = c.items()) {
        std::string line =
            "L " + std::to_string(c.current_index()) + " " + std::to_string(items->size());
        for (const ListItem& it : *items)
            line += " " + Escape(it.label) + " " + Encode_value(it.value);
        return line;
    }
    return Encode_value(c.value());
}

bool Same_values(const std::vector<ListItem>& a, const std::vector<ListItem>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (a[i].value != b[i].value) return false;
    return true;
}

void Restore_control(Control& c, const std::string& encoded) {
    std::istringstream in(encoded);
    if (encoded.rfind("L ", 0) == 0 && c.items()) {
        std::string tag;
        int selected = -1, count = 0;
        in >> tag >> selected >> count;
        std::vector<ListItem> items;
        for (int i = 0; i < count; ++i) {
            std::string label;
            Value v;
            if (!(in >> label) || !Decode_value(in, v)) return;
            items.push_back({Unescape(label), v});
        }
        // A list the panel file gives keeps this start's labels: they are in
        // the program's language, which may differ from the saving run's.
        if (!Same_values(*c.items(), items)) {
            *c.items() = std::move(items);
            c.items_changed();
        }
        if (selected >= 0 && selected < count) c.set_current_index(selected);
        return;
    }
    Value v;
    if (Decode_value(in, v)) c.set_value(v);
}

// Reads the whole file. Returns UI_OK, UI_ERR_STATE_MISSING (no file) or
// UI_ERR_STATE_FILE (damaged).
int Read_records(const std::string& path, Records& records) {
    QFile f(QString::fromStdString(path));
    if (!f.exists()) return UI_ERR_STATE_MISSING;
    if (!f.open(QIODevice::ReadOnly)) return UI_ERR_STATE_FILE;
    std::string text = f.readAll().toStdString();
    size_t check = text.rfind("#check ");
    if (text.rfind(kHeader, 0) != 0 || check == std::string::npos) return UI_ERR_STATE_FILE;
    uint32_t stored = static_cast<uint32_t>(std::strtoul(text.c_str() + check + 7, nullptr, 16));
    std::string body = text.substr(0, check);
    if (stored != Checksum(body)) return UI_ERR_STATE_FILE;

    std::istringstream in(body);
    std::string line;
    std::getline(in, line); // header
    Record* current = nullptr;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        if (line[0] == '[') {
            current = &records[std::atoi(line.c_str() + 1)];
            continue;
        }
        if (!current) return UI_ERR_STATE_FILE;
        size_t space = line.find(' ');
        if (space == std::string::npos) return UI_ERR_STATE_FILE;
        (*current)[line.substr(0, space)] = line.substr(space + 1);
    }
    return UI_OK;
}

int Write_records(const std::string& path, const Records& records) {
    std::string body = std::string(kHeader) + "\n";
    for (const auto& [index, record] : records) {
        body += "[" + std::to_string(index) + "]\n";
        for (const auto& [name, encoded] : record)
            body += name + " " + encoded + "\n";
    }
    char check[32];
    std::snprintf(check, sizeof check, "#check %08x\n", Checksum(body));
    return WriteFileAtomically(path, body + check);
}

} // namespace

int SavePanelState(int panel, const std::string& file, int index) {
    platform::Panel* p = platform::Find_panel(panel);
    if (!p) return UI_ERR_BAD_HANDLE;
    Records records;
    int status = Read_records(file, records);
    if (status == UI_ERR_STATE_FILE) {
        // Keep the damaged file for the user rather than overwrite what may
        // still be rescued by hand; start a fresh one.
        records.clear();
        std::rename(file.c_str(), (file + ".damaged").c_str());
    }
    Record& record = records[index];
    record.clear();
    for (auto& c : p->controls)
        if (c->has_value() && c->saved()) record[c->name()] = Encode_control(*c);
    return Write_records(file, records);
}

int RecallPanelState(int panel, const std::string& file, int index) {
    platform::Panel* p = platform::Find_panel(panel);
    if (!p) return UI_ERR_BAD_HANDLE;
    Records records;
    int status = Read_records(file, records);
    if (status != UI_OK) return status;
    auto it = records.find(index);
    if (it == records.end()) return UI_ERR_STATE_MISSING;
    for (auto& c : p->controls) {
        auto saved = it->second.find(c->name());
        if (saved != it->second.end() && c->has_value()) Restore_control(*c, saved->second);
    }
    return UI_OK;
}

namespace {

// The value a control starts with, from the panel file.
int Initial_value(const uir::ControlDef& def, Value& value) {
    auto written = def.attrs.find("value");
    if (written == def.attrs.end()) return UI_ERR_STATE_MISSING;
    if (def.kind == "string" || def.kind == "textbox" || def.kind == "textmsg" ||
        def.attr("type") == "string")
        value = written->second;
    else if (def.attr("type") == "double")
        value = std::strtod(written->second.c_str(), nullptr);
    else
        value = std::atoi(written->second.c_str());
    return UI_OK;
}

// The records of the settings file, read again only when the file changed:
// a start reads many settings of views it does not build, one at a time.
struct Read_cache {
    std::string path;
    struct stat seen {};
    int status = UI_ERR_STATE_MISSING;
    Records records;
};

bool Same_file(const struct stat& a, const struct stat& b) {
    return a.st_ino == b.st_ino && a.st_dev == b.st_dev && a.st_size == b.st_size &&
           a.st_mtim.tv_sec == b.st_mtim.tv_sec && a.st_mtim.tv_nsec == b.st_mtim.tv_nsec;
}

const Read_cache& Cached_records(const std::string& path) {
    static Read_cache cache;
    struct stat now {};
    const bool exists = ::stat(path.c_str(), &now) == 0;
    if (exists && cache.path == path && Same_file(cache.seen, now)) return cache;
    cache.path = exists ? path : std::string();
    cache.seen = now;
    cache.records.clear();
    cache.status = Read_records(path, cache.records);
    return cache;
}

// The saved value of one control, decoded; a list's is its chosen item's. A
// damaged file recalls nothing, as it leaves a built panel as it started: the
// value is then the initial one, and the status says the file is damaged.
int Saved_value(const std::string& file, int index, const std::string& panelFile, int panelNumber,
                int control, Value& value) {
    int status = UI_OK;
    const uir::PanelDef* panel = platform::Panel_definition(panelFile, panelNumber, status);
    const uir::ControlDef* def = panel ? panel->control(control) : nullptr;
    if (!def) return UI_ERR_BAD_HANDLE;
    const Read_cache& read = Cached_records(file);
    if (read.status == UI_ERR_STATE_FILE)
        return Initial_value(*def, value) == UI_OK ? UI_ERR_STATE_FILE : UI_ERR_STATE_MISSING;
    const Records& records = read.records;
    auto record = records.find(index);
    auto saved =
        record == records.end() ? Record::const_iterator{} : record->second.find(def->name);
    if (record == records.end() || saved == record->second.end())
        return Initial_value(*def, value); // never saved: as the view starts
    std::istringstream in(saved->second);
    if (saved->second.rfind("L ", 0) != 0)
        return Decode_value(in, value) ? UI_OK : UI_ERR_STATE_FILE;
    std::string tag;
    int selected = -1, count = 0;
    in >> tag >> selected >> count;
    for (int i = 0; i < count; ++i) {
        std::string label;
        if (!(in >> label) || !Decode_value(in, value)) return UI_ERR_STATE_FILE;
        if (i == selected) return UI_OK;
    }
    return UI_ERR_STATE_MISSING;
}

} // namespace

int RecallSavedValue(const std::string& file, int index, const std::string& panelFile,
                     int panelNumber, int control, int& value) {
    Value v;
    int status = Saved_value(file, index, panelFile, panelNumber, control, v);
    if (status != UI_OK && status != UI_ERR_STATE_FILE) return status;
    if (auto* d = std::get_if<double>(&v)) value = static_cast<int>(*d);
    if (auto* i = std::get_if<int>(&v)) value = *i;
    return status;
}

int RecallSavedValue(const std::string& file, int index, const std::string& panelFile,
                     int panelNumber, int control, double& value) {
    Value v;
    int status = Saved_value(file, index, panelFile, panelNumber, control, v);
    if (status != UI_OK && status != UI_ERR_STATE_FILE) return status;
    if (auto* d = std::get_if<double>(&v)) value = *d;
    if (auto* i = std::get_if<int>(&v)) value = *i;
    return status;
}

int RecallSavedValue(const std::string& file, int index, const std::string& panelFile,
                     int panelNumber, int control, std::string& value) {
    Value v;
    int status = Saved_value(file, index, panelFile, panelNumber, control, v);
    if (status != UI_OK && status != UI_ERR_STATE_FILE) return status;
    if (auto* text = std::get_if<std::string>(&v)) value = *text;
    return status;
}
