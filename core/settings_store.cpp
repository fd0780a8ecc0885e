#include "core/settings_store.h"

#include "core/folders.h"
#include "core/panels.h"
#include "platform/ui/panel_state.h"
#include "platform/ui/text.h"
#include "platform/ui/ui.h"

std::string Settings_file() {
    return Directory_data + "/setup.bin";
}

namespace {

// A damaged settings file gives the panel file's initial value, as the view
// would show when built: that is the setting then.
template <typename T> int Read_value(const Saved_view& view, int control, T& value) {
    if (view.panel > 0) return GetCtrlVal(view.panel, control, value);
    int status =
        RecallSavedValue(Settings_file(), view.state, kPanelFile, view.number, control, value);
    return status == UI_ERR_STATE_FILE ? 0 : status;
}

} // namespace

int Read_setting(const Saved_view& view, int control, int& value) {
    return Read_value(view, control, value);
}

int Read_setting(const Saved_view& view, int control, double& value) {
    return Read_value(view, control, value);
}

int Read_setting(const Saved_view& view, int control, float& value) {
    double read = value;
    int status = Read_value(view, control, read);
    if (status == 0) value = static_cast<float>(read);
    return status;
}

int Read_setting(const Saved_view& view, int control, std::string& value) {
    return Read_value(view, control, value);
}

int Read_setting(const Saved_view& view, int control, char* text, size_t size) {
    std::string read;
    int status = Read_value(view, control, read);
    if (status == 0) Copy_text(text, size, read);
    return status;
}
