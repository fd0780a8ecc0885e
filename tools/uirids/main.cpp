// Build-time generator: reads the panel file and writes the header of panel
// numbers, control ids and menu item numbers that the program's code uses, so
// the file and the code can never disagree.
#include "platform/ui/uir_file.h"

#include <cstdio>
#include <fstream>
#include <iostream>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: pelu-uirids menu.uir uir_ids.h\n";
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
    return out ? 0 : 1;
}
