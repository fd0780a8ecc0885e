// Build-time generator: reads the panel file and writes the header of panel
// numbers, control ids and menu item numbers that the program's code uses, so
// the file and the code can never disagree; and, given a second output, the
// panels' shown texts as entries that the catalogue tool (lupdate) reads, each
// in its panel's context.
#include "platform/ui/uir_file.h"

#include <cstdio>
#include <fstream>
#include <iostream>

namespace {

std::string C_literal(const std::string& text) {
    std::string out = "\"";
    for (char ch : text) {
        if (ch == '"' || ch == '\\') out += '\\';
        out += ch;
    }
    return out + "\"";
}

bool Write_texts(uir::File& file, const char* path) {
    std::ofstream out(path);
    out << "// Generated from menu.uir at build time for the translation catalogues.\n"
        << "// lupdate reads it; nothing compiles it.\n";
    for (auto& p : file.panels)
        uir::For_each_shown_text(p, [&](std::string& text, const std::string& where) {
            out << "//: " << where << "\nQT_TRANSLATE_NOOP(" << C_literal(p.name) << ", "
                << C_literal(text) << ");\n";
        });
    return bool(out);
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3 && argc != 4) {
        std::cerr << "usage: pelu-uirids menu.uir uir_ids.h [uir_texts.cpp]\n";
        return 2;
    }
    std::string error;
    auto file = uir::Load(argv[1], error);
    if (!file) {
        std::cerr << argv[1] << ": " << error << "\n";
        return 1;
    }
    std::ofstream out(argv[2]);
    out << "// Generated from menu.uir at build time; edit the panel file, not this header.\n"
        << "#pragma once\n\n";
    for (const auto& p : file->panels) {
        out << "// panel " << p.number << "\n";
        out << "inline constexpr int PNL_" << p.name << " = " << p.number << ";\n";
        for (const auto& c : p.controls)
            out << "inline constexpr int " << p.name << "_" << c.name << " = " << c.id << ";\n";
        for (const auto& m : p.menus)
            for (const auto& it : m.items)
                if (it.number > 0)
                    out << "inline constexpr int " << p.name << "_ITEM_" << it.name << " = "
                        << it.number << ";\n";
        out << "\n";
    }
    if (!out) return 1;
    return argc == 4 && !Write_texts(*file, argv[3]) ? 1 : 0;
}
