// Private to the platform layer: the Qt objects behind panel and control handles.
#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "platform/ui/ui.h"
#include "platform/ui/uir_file.h"

class QIcon;
class QMenuBar;
class QScrollArea;
class QToolBar;
class QVBoxLayout;

namespace platform {

// The tray's temperature picture at every size of kTrayTextSizes (tray_text.cpp).
QIcon Tray_text_icon(const std::string& text, int background, int textColor);

// A control's value: an int, a double or a text.
using Value = std::variant<int, double, std::string>;

struct ListItem {
    std::string label;
    Value value;
};

struct Panel;

// One control of a panel. Each kind derives from it and maps the value and
// attributes onto its widget.
class Control {
  public:
    Control(Panel& panel, const uir::ControlDef& def);
    virtual ~Control() = default;

    int id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& kind() const { return kind_; }
    Panel& panel() { return panel_; }
    // Whether its value belongs to the panel's saved state.
    bool saved() const { return saved_; }

    virtual bool has_value() const { return true; }
    virtual Value value() const = 0;
    // Sets the value, converting between numeric types; false when the type does not fit.
    virtual bool set_value(const Value& v) = 0;

    // Rings and list boxes override these.
    virtual std::vector<ListItem>* items() { return nullptr; }
    virtual void items_changed() {}
    // One item was inserted at `index` (cheaper than showing every item again).
    virtual void item_inserted(int /*index*/) { items_changed(); }
    virtual int current_index() const { return -1; }
    virtual void set_current_index(int) {}

    virtual int set_attr(CtrlAttr attr, int value);
    virtual int set_attr(CtrlAttr attr, const std::string& value);
    virtual int get_attr(CtrlAttr attr, int& value) const;
    virtual int get_attr(CtrlAttr attr, std::string& value) const;

    // Picture controls show an image file; other kinds refuse.
    virtual int display_image(const std::string& /*path*/) { return UI_ERR_BAD_ATTR; }

    QWidget* widget() const { return widget_; }
    // Fits the text colours set on it to its background again (after the
    // panel's background changed).
    void refit_colors();
    // Whether text colours are fitted to their background (not on a panel
    // drawn as a picture).
    bool fits_colors() const;
    // Sends an event to the control's callback, if it has one.
    void fire(int event, int data1 = 0, int data2 = 0);
    // The whole text it shows (a caption's, a button's or a toggle's),
    // however much of it its place shows.
    virtual QString caption() const;
    // Fits a text that was too wide while its panel was being built, once
    // every control of the panel has its place.
    void fit_pending();

  protected:
    void adopt(QWidget* w, const uir::ControlDef& def);
    // Gives the text the width it needs (`needed` pixels, its margins
    // included): the panel file's place when it fits there, else the room
    // beside it (text_fit.h), then lets the kind show it within that
    // (`show_within`).
    void fit_text(int needed);
    // Shows the text in the control's present width, elided with the whole
    // text in the tooltip when it does not fit: here a button's or a
    // toggle's label; the other kinds with a text override it.
    virtual void show_within();
    // A button's or a toggle's label, fitted (`fit_text`).
    void fit_label();
    // Its own tooltip, or the whole text while the text is elided.
    void show_tooltip();

    Panel& panel_;
    QPointer<QWidget> widget_;
    CtrlCallbackFn callback_ = nullptr;
    std::string label_;
    int text_color_ = 0x000000;
    int back_color_ = -1;
    int label_color_ = 0x000000;
    bool colors_set_ = false, label_color_set_ = false;
    // The place the panel file or the program gave it; a long text may widen
    // it (fit_text).
    QRect base_;
    Qt::Alignment text_align_ = Qt::AlignLeft;
    // Whether a long text may take room beside it (not a strip's text, which
    // elides in place).
    bool grows_ = true;
    int needed_ = 0;
    bool fit_pending_ = false;
    QString own_tip_;
    // The whole text while it is shown elided, else empty.
    QString elided_whole_;
    // The accessible name given while the label is elided, else empty.
    QString fit_name_;

  private:
    int id_;
    std::string name_;
    std::string kind_;
    std::string callback_name_;
    bool saved_ = true;
};

// A loaded panel. `frame` is the widget that is shown and moved; `content` the
// area that holds its controls and child panels (inside a scroll area for
// top-level panels).
struct Panel {
    int handle = 0;
    int number = 0;
    int parent = 0;
    // The panel file's definition with its texts in the program's language
    // (`shown`, which `def` points to).
    uir::PanelDef shown;
    const uir::PanelDef* def = nullptr;
    QPointer<QWidget> frame;
    QPointer<QWidget> content;
    QPointer<QScrollArea> scroll;
    QPointer<QMenuBar> menubar;
    QVBoxLayout* frame_layout = nullptr;
    int menubar_handle = 0;
    PanelCallbackFn callback = nullptr;
    std::vector<std::unique_ptr<Control>> controls;
    int scroll_area_width = 0;
    int scroll_area_height = 0;
    // Set once every control exists: a long text may then take room beside it.
    bool built = false;

    Control* control(int id);
    // Whether its text colours are fitted to their background for contrast:
    // all panels but one drawn as a picture ("exact_colors=1").
    bool fits_colors() const;
};

Panel* Find_panel(int handle);
Control* Find_control(int panel, int control, int& status);
// Returns the panel behind a menu bar handle.
Panel* Find_menubar_panel(int menuBar);

std::unique_ptr<Control> Make_control(Panel& panel, const uir::ControlDef& def, std::string& error);
std::unique_ptr<Control> Make_table_control(Panel& panel, const uir::ControlDef& def);
std::unique_ptr<Control> Make_gauge_control(Panel& panel, const uir::ControlDef& def);
std::unique_ptr<Control> Make_picture_control(Panel& panel, const uir::ControlDef& def);
std::unique_ptr<Control> Make_webview_control(Panel& panel, const uir::ControlDef& def);
std::unique_ptr<Control> Make_canvas_control(Panel& panel, const uir::ControlDef& def);
// Stops every web view's load and waits for its worker (the end of the program).
void Stop_all_web_loads();
// The table behind a table control, or nullptr.
class TableControl;
TableControl* As_table(Control* c);
CtrlCallbackFn Lookup_ctrl_callback(const std::string& name);
PanelCallbackFn Lookup_panel_callback(const std::string& name);
MenuCallbackFn Lookup_menu_callback(const std::string& name);

// Builds the menu bar of a top-level panel from its definition.
bool Build_menubar(Panel& panel, std::string& error);
void Forget_menubar(int menuBar);

// Value helpers shared by the controls and the settings file.
int To_int(const Value& v);
double To_double(const Value& v);
std::string To_text(const Value& v);
// Reads a value written in the panel file for a control of the given type.
Value Parse_value(const std::string& text, const std::string& type);

QColor To_qcolor(int rgb);

// Panel `number` of the panel file `name` (relative to the panel folder
// unless it is a path). The file is read once and kept, each panel parsed
// when first asked for. Null with UI_ERR_FILE when the file cannot be read or
// the panel's text is broken, with UI_ERR_NO_PANEL when there is no such panel.
const uir::PanelDef* Panel_definition(const std::string& name, int number, int& status);

} // namespace platform
