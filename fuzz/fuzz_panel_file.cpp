// The panel file (menu.uir): its reader and checker.
#include <string>

#include "platform/ui/uir_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string error;
    auto file = uir::Parse(std::string(reinterpret_cast<const char*>(data), size), error);
    if (file) {
        for (const uir::PanelDef& p : file->panels) {
            file->panel(p.number);
            for (const uir::ControlDef& c : p.controls) {
                p.control(c.name);
                c.int_attr("left");
                c.double_attr("value");
            }
        }
    }
    return 0;
}
