// Panels: loading from the panel file, handles, attributes, and the callback
// registry.
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <map>
#include <optional>
#include <memory>

#include "platform/os/translate.h"
#include "platform/ui/accessibility.h"
#include "platform/ui/contrast.h"
#include "platform/ui/internal.h"
#include "platform/ui/qt_text.h"

namespace platform {
namespace {

std::map<std::string, CtrlCallbackFn>& Ctrl_callbacks() {
    static std::map<std::string, CtrlCallbackFn> m;
    return m;
}
std::map<std::string, PanelCallbackFn>& Panel_callbacks() {
    static std::map<std::string, PanelCallbackFn> m;
    return m;
}
std::map<std::string, MenuCallbackFn>& Menu_callbacks() {
    static std::map<std::string, MenuCallbackFn> m;
    return m;
}

std::map<int, std::unique_ptr<Panel>>& Panels() {
    static std::map<int, std::unique_ptr<Panel>> m;
    return m;
}
int g_next_handle = 1;
std::string g_panel_folder = ".";

// The window of a top-level panel: it turns the close box and resizing into
// panel events instead of acting on them itself.
class PanelWindow : public QWidget {
  public:
    explicit PanelWindow(int handle) : handle_(handle) {}

  protected:
    void closeEvent(QCloseEvent* e) override {
        Panel* p = Find_panel(handle_);
        if (p && p->callback) {
            e->ignore();
            p->callback(handle_, EVENT_CLOSE, nullptr, 0, 0);
        } else {
            e->accept();
        }
    }
    // Escape closes a dialog as its close box does; the main window, the
    // one panel with a menu bar, stays.
    void keyPressEvent(QKeyEvent* e) override {
        Panel* p = Find_panel(handle_);
        if (e->key() == Qt::Key_Escape && e->modifiers() == Qt::NoModifier && p && !p->menubar) {
            close();
            return;
        }
        QWidget::keyPressEvent(e);
    }
    void mousePressEvent(QMouseEvent* e) override {
        QWidget::mousePressEvent(e);
        Send(EVENT_LEFT_CLICK);
    }
    void changeEvent(QEvent* e) override {
        QWidget::changeEvent(e);
        if (e->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
            Send(EVENT_LOST_FOCUS);
    }
    void resizeEvent(QResizeEvent* e) override {
        QWidget::resizeEvent(e);
        Panel* p = Find_panel(handle_);
        if (p && p->callback && isVisible()) p->callback(handle_, EVENT_PANEL_SIZE, nullptr, 0, 0);
    }

  private:
    void Send(int event) {
        Panel* p = Find_panel(handle_);
        if (p && p->callback) p->callback(handle_, event, nullptr, 0, 0);
    }
    int handle_;
};

void Build_frame(Panel& p, Panel* parent) {
    const uir::PanelDef& d = *p.def;
    int width = d.int_attr("width", 400), height = d.int_attr("height", 300);
    if (!parent) {
        auto* window = new PanelWindow(p.handle);
        window->setWindowTitle(QString::fromStdString(d.attr("title", "Pelu")));
        p.frame_layout = new QVBoxLayout(window);
        p.frame_layout->setContentsMargins(0, 0, 0, 0);
        p.frame_layout->setSpacing(0);
        p.scroll = new QScrollArea(window);
        p.scroll->setFrameShape(QFrame::NoFrame);
        p.scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p.scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        p.content = new QWidget;
        p.scroll->setWidget(p.content);
        p.scroll->setWidgetResizable(true);
        p.frame_layout->addWidget(p.scroll);
        p.frame = window;
        window->resize(width, height);
        if (d.attr("top") != "" || d.attr("left") != "")
            window->move(d.int_attr("left"), d.int_attr("top"));
        if (d.int_attr("ontop", 0)) window->setWindowFlag(Qt::WindowStaysOnTopHint, true);
        if (d.int_attr("titlebar", 1) == 0) window->setWindowFlag(Qt::FramelessWindowHint, true);
    } else {
        p.frame = p.content = new QWidget(parent->content);
        p.frame->setGeometry(d.int_attr("left"), d.int_attr("top"), width, height);
    }
    p.content->setAutoFillBackground(true);
    if (!d.attr("bgcolor").empty()) {
        QPalette pal = p.content->palette();
        pal.setColor(QPalette::Window, To_qcolor(std::stoi(d.attr("bgcolor"), nullptr, 16)));
        p.content->setPalette(pal);
        if (p.fits_colors()) Fit_panel_text(p.content);
    }
    p.frame->hide();
}

} // namespace

// Panel files are read once per path and kept: every panel of the program
// comes from the same file, loaded many times over a run.
const uir::PanelDef* Panel_definition(const std::string& name, int number, int& status) {
    static std::map<std::string, std::optional<uir::Panels_by_number>> cache;
    std::string path = name.find('/') == std::string::npos ? g_panel_folder + "/" + name : name;
    auto it = cache.find(path);
    std::string error;
    if (it == cache.end()) {
        it = cache.emplace(path, uir::Panels_by_number::Open(path, error)).first;
        if (!it->second) qWarning("panel file %s: %s", path.c_str(), error.c_str());
    }
    status = UI_ERR_FILE;
    if (!it->second) return nullptr;
    const uir::PanelDef* def = it->second->panel(number, error);
    if (def)
        status = UI_OK;
    else if (error.empty())
        status = UI_ERR_NO_PANEL;
    else
        qWarning("panel file %s: %s", path.c_str(), error.c_str());
    return def;
}

void Set_panel_folder(const std::string& folder) {
    g_panel_folder = folder;
}

CtrlCallbackFn Lookup_ctrl_callback(const std::string& name) {
    auto it = Ctrl_callbacks().find(name);
    return it == Ctrl_callbacks().end() ? nullptr : it->second;
}
PanelCallbackFn Lookup_panel_callback(const std::string& name) {
    auto it = Panel_callbacks().find(name);
    return it == Panel_callbacks().end() ? nullptr : it->second;
}
MenuCallbackFn Lookup_menu_callback(const std::string& name) {
    auto it = Menu_callbacks().find(name);
    return it == Menu_callbacks().end() ? nullptr : it->second;
}

Panel* Find_panel(int handle) {
    if (handle <= 0) return nullptr;
    auto it = Panels().find(handle);
    return it == Panels().end() ? nullptr : it->second.get();
}

Control* Find_control(int panel, int control, int& status) {
    Panel* p = Find_panel(panel);
    Control* c = p ? p->control(control) : nullptr;
    status = c ? UI_OK : UI_ERR_BAD_HANDLE;
    return c;
}

void Discard_all_panels() {
    while (!Panels().empty())
        DiscardPanel(Panels().begin()->first);
}

} // namespace platform

using namespace platform;

void RegisterCtrlCallback(const std::string& name, CtrlCallbackFn fn) {
    Ctrl_callbacks()[name] = fn;
}
void RegisterPanelCallback(const std::string& name, PanelCallbackFn fn) {
    Panel_callbacks()[name] = fn;
}
void RegisterMenuCallback(const std::string& name, MenuCallbackFn fn) {
    Menu_callbacks()[name] = fn;
}

void SetPanelFileFolder(const std::string& folder) {
    Set_panel_folder(folder);
}

int LoadPanel(int parent, const std::string& file, int panelNumber) {
    Panel* parent_panel = nullptr;
    if (parent != 0 && !(parent_panel = Find_panel(parent))) return UI_ERR_BAD_HANDLE;
    int status = UI_OK;
    const uir::PanelDef* def = Panel_definition(file, panelNumber, status);
    if (!def) return status;
    if (!def->attr("callback").empty() && !Lookup_panel_callback(def->attr("callback"))) {
        qWarning("panel %d: unknown callback %s", panelNumber, def->attr("callback").c_str());
        return UI_ERR_CALLBACK;
    }

    auto p = std::make_unique<Panel>();
    p->handle = g_next_handle++;
    p->number = panelNumber;
    p->parent = parent;
    p->shown = *def;
    uir::For_each_shown_text(p->shown, [&](std::string& text, const std::string&) {
        text = Tr_text(def->name.c_str(), text);
    });
    p->def = &p->shown;
    p->callback =
        def->attr("callback").empty() ? nullptr : Lookup_panel_callback(def->attr("callback"));
    Build_frame(*p, parent_panel);
    for (const auto& cdef : p->shown.controls) {
        std::string error;
        auto c = Make_control(*p, cdef, error);
        if (!c) {
            qWarning("panel %d, control %s: %s", panelNumber, cdef.name.c_str(), error.c_str());
            p->controls.clear();
            delete p->frame.data();
            return UI_ERR_CALLBACK;
        }
        p->controls.push_back(std::move(c));
    }
    if (!def->menus.empty()) {
        std::string error;
        if (!Build_menubar(*p, error)) {
            qWarning("panel %d menu bar: %s", panelNumber, error.c_str());
            p->controls.clear();
            delete p->frame.data();
            return UI_ERR_CALLBACK;
        }
    }
    // A text too wide for its place takes the room beside it now that every
    // control has its place (nothing to do when every text fits).
    p->built = true;
    for (auto& c : p->controls)
        c->fit_pending();
    int handle = p->handle;
    Panels()[handle] = std::move(p);
    Describe_panel_controls(*Panels()[handle]);
    return handle;
}

int DisplayPanel(int panel) {
    Panel* p = Find_panel(panel);
    if (!p) return UI_ERR_BAD_HANDLE;
    p->frame->show();
    if (!p->parent) {
        p->frame->raise();
        p->frame->activateWindow();
    } else {
        p->frame->raise();
    }
    return UI_OK;
}

int BringPanelToFront(int panel, const std::string& activationToken) {
    Panel* p = Find_panel(panel);
    if (!p || p->parent) return UI_ERR_BAD_HANDLE;
    // Qt's Wayland plugin activates a window with the token in this variable
    // (and clears it); elsewhere it would only linger for child processes.
    if (!activationToken.empty() && !WindowPositionsHonoured())
        qputenv("XDG_ACTIVATION_TOKEN", activationToken.c_str());
    p->frame->setWindowState(p->frame->windowState() & ~Qt::WindowMinimized);
    p->frame->show();
    p->frame->raise();
    p->frame->activateWindow();
    return UI_OK;
}

bool WindowPositionsHonoured() {
    return !QGuiApplication::platformName().startsWith("wayland");
}

int HidePanel(int panel) {
    Panel* p = Find_panel(panel);
    if (!p) return UI_ERR_BAD_HANDLE;
    p->frame->hide();
    return UI_OK;
}

int DiscardPanel(int panel) {
    Panel* p = Find_panel(panel);
    if (!p) return 0;
    // Children go first, so no handle outlives the widget it points into.
    std::vector<int> children;
    for (auto& [h, other] : Panels())
        if (other->parent == panel) children.push_back(h);
    for (int h : children)
        DiscardPanel(h);
    if (p->menubar_handle) Forget_menubar(p->menubar_handle);
    p->controls.clear();
    QWidget* frame = p->frame;
    Panels().erase(panel);
    if (frame) {
        frame->hide();
        frame->deleteLater();
    }
    return 0;
}

namespace {

// Waits for the first expose of a shown window. Qt draws a window while it
// handles the expose, so work queued from here runs once the window is on
// screen with its contents.
class First_draw_watch : public QObject {
  public:
    First_draw_watch(QWindow* window, void (*fn)(void*), void* data)
        : QObject(qApp), window_(window), fn_(fn), data_(data) {
        window_->installEventFilter(this);
        QTimer::singleShot(1000, this, [this] { Run(); });
    }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Expose && window_ && window_->isExposed()) Run();
        return false;
    }

  private:
    void Run() {
        if (ran_) return;
        ran_ = true;
        if (window_) window_->removeEventFilter(this);
        QTimer::singleShot(0, qApp, [fn = fn_, data = data_] { fn(data); });
        deleteLater();
    }
    QPointer<QWindow> window_; // the panel may go before its first drawing
    void (*fn_)(void*);
    void* data_;
    bool ran_ = false;
};

} // namespace

int CallAfterPanelDrawn(int panel, void (*fn)(void*), void* data) {
    Panel* p = Find_panel(panel);
    if (!p) return UI_ERR_BAD_HANDLE;
    QWidget* window = p->frame->window();
    QWindow* handle = window->windowHandle();
    if (!window->isVisible() || !handle || handle->isExposed())
        QTimer::singleShot(0, qApp, [fn, data] { fn(data); });
    else
        new First_draw_watch(handle, fn, data);
    return UI_OK;
}

int GetPanelNumber(int panel) {
    Panel* p = Find_panel(panel);
    return p ? p->number : UI_ERR_BAD_HANDLE;
}

static QWidget* Window_or_frame(Panel& p) {
    return p.frame;
}

// The scroll area is given in the window's terms; the menu bar and toolbar
// above the scrolling part take their share of it.
static void Apply_scroll_area(Panel& p) {
    int chrome = p.menubar ? p.menubar->sizeHint().height() : 0;
    for (int i = 0; i < p.frame_layout->count(); ++i) {
        QWidget* w = p.frame_layout->itemAt(i)->widget();
        if (w && w != p.scroll && !w->isHidden()) chrome += w->sizeHint().height();
    }
    p.content->setMinimumSize(p.scroll_area_width, std::max(0, p.scroll_area_height - chrome));
}

int SetPanelAttribute(int panel, PanelAttr attr, int value) {
    Panel* p = Find_panel(panel);
    if (!p) return UI_ERR_BAD_HANDLE;
    QWidget* w = Window_or_frame(*p);
    switch (attr) {
    case PanelAttr::Visible:
        w->setVisible(value != 0);
        break;
    case PanelAttr::Minimized:
        if (value)
            w->showMinimized();
        else
            w->setWindowState(w->windowState() & ~Qt::WindowMinimized);
        break;
    case PanelAttr::Top:
        w->move(w->x(), value);
        break;
    case PanelAttr::Left:
        w->move(value, w->y());
        break;
    case PanelAttr::Height:
        w->resize(w->width(), value);
        break;
    case PanelAttr::Width:
        w->resize(value, w->height());
        break;
    case PanelAttr::ScrollBars:
        if (!p->scroll) return UI_ERR_BAD_ATTR;
        p->scroll->setHorizontalScrollBarPolicy(
            (value & SCROLL_HORIZONTAL) ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
        p->scroll->setVerticalScrollBarPolicy((value & SCROLL_VERTICAL) ? Qt::ScrollBarAsNeeded
                                                                        : Qt::ScrollBarAlwaysOff);
        break;
    case PanelAttr::HScrollOffset:
        if (!p->scroll) return UI_ERR_BAD_ATTR;
        p->scroll->horizontalScrollBar()->setValue(value);
        break;
    case PanelAttr::VScrollOffset:
        if (!p->scroll) return UI_ERR_BAD_ATTR;
        p->scroll->verticalScrollBar()->setValue(value);
        break;
    case PanelAttr::ScrollAreaHeight:
    case PanelAttr::ScrollAreaWidth:
        if (!p->scroll) return UI_ERR_BAD_ATTR;
        (attr == PanelAttr::ScrollAreaHeight ? p->scroll_area_height : p->scroll_area_width) =
            value;
        Apply_scroll_area(*p);
        break;
    case PanelAttr::FloatOnTop: {
        bool shown = w->isVisible();
        w->setWindowFlag(Qt::WindowStaysOnTopHint, value != 0);
        if (shown) w->show();
        break;
    }
    case PanelAttr::TitleBarVisible: {
        bool shown = w->isVisible();
        w->setWindowFlag(Qt::FramelessWindowHint, value == 0);
        if (shown) w->show();
        break;
    }
    case PanelAttr::BackColor: {
        QPalette pal = p->content->palette();
        pal.setColor(QPalette::Window, To_qcolor(value));
        p->content->setPalette(pal);
        if (p->fits_colors()) Fit_panel_text(p->content);
        for (auto& c : p->controls)
            c->refit_colors();
        break;
    }
    default:
        return UI_ERR_BAD_ATTR;
    }
    return UI_OK;
}

int SetPanelAttribute(int panel, PanelAttr attr, const std::string& value) {
    Panel* p = Find_panel(panel);
    if (!p) return UI_ERR_BAD_HANDLE;
    if (attr != PanelAttr::Title) return UI_ERR_BAD_ATTR;
    p->frame->setWindowTitle(platform::Qt_text(value));
    return UI_OK;
}

int GetPanelAttribute(int panel, PanelAttr attr, int& value) {
    Panel* p = Find_panel(panel);
    if (!p) return UI_ERR_BAD_HANDLE;
    QWidget* w = Window_or_frame(*p);
    switch (attr) {
    case PanelAttr::Visible:
        value = w->isVisible() || (p->parent && w->isVisibleTo(w->parentWidget()));
        break;
    case PanelAttr::Minimized:
        value = w->isMinimized() ? 1 : 0;
        break;
    case PanelAttr::Top:
        value = w->y();
        break;
    case PanelAttr::Left:
        value = w->x();
        break;
    case PanelAttr::Height:
        value = w->height();
        break;
    case PanelAttr::Width:
        value = w->width();
        break;
    case PanelAttr::ScrollBars:
        if (!p->scroll) return UI_ERR_BAD_ATTR;
        value =
            (p->scroll->horizontalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ? SCROLL_HORIZONTAL
                                                                              : 0) |
            (p->scroll->verticalScrollBarPolicy() != Qt::ScrollBarAlwaysOff ? SCROLL_VERTICAL : 0);
        break;
    case PanelAttr::HScrollOffset:
        value = p->scroll ? p->scroll->horizontalScrollBar()->value() : 0;
        break;
    case PanelAttr::VScrollOffset:
        value = p->scroll ? p->scroll->verticalScrollBar()->value() : 0;
        break;
    case PanelAttr::ScrollAreaHeight:
        value = p->scroll_area_height;
        break;
    case PanelAttr::ScrollAreaWidth:
        value = p->scroll_area_width;
        break;
    case PanelAttr::FloatOnTop:
        value = (w->windowFlags() & Qt::WindowStaysOnTopHint) ? 1 : 0;
        break;
    case PanelAttr::TitleBarVisible:
        value = (w->windowFlags() & Qt::FramelessWindowHint) ? 0 : 1;
        break;
    case PanelAttr::BackColor: {
        QColor c = p->content->palette().color(QPalette::Window);
        value = (c.red() << 16) | (c.green() << 8) | c.blue();
        break;
    }
    case PanelAttr::FirstControl:
        value = p->controls.empty() ? 0 : p->controls.front()->id();
        break;
    default:
        return UI_ERR_BAD_ATTR;
    }
    return UI_OK;
}

int GetPanelAttribute(int panel, PanelAttr attr, std::string& value) {
    Panel* p = Find_panel(panel);
    if (!p) return UI_ERR_BAD_HANDLE;
    if (attr != PanelAttr::Title) return UI_ERR_BAD_ATTR;
    value = platform::Std_text(p->frame->windowTitle());
    return UI_OK;
}

int CallPanelCallback(int panel, int event, int eventData1, int eventData2) {
    Panel* p = Find_panel(panel);
    if (!p) return UI_ERR_BAD_HANDLE;
    if (p->callback) p->callback(panel, event, nullptr, eventData1, eventData2);
    return UI_OK;
}
