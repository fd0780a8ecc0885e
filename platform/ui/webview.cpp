// The web view control: its loads run on workers (platform/http/web_loader.h),
// and it shows their answers on the user-interface thread.
#include "platform/ui/webview.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QLabel>
#include <QMovie>
#include <QScrollArea>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QUrl>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <map>
#include <memory>

#include "platform/http/web_cache.h"
#include "platform/http/web_loader.h"
#include "platform/os/system.h"
#include "platform/os/translate.h"
#include "platform/os/ui_queue.h"
#include "platform/ui/internal.h"
#include "platform/ui/qt_text.h"
#include "platform/ui/webview_testing.h"

namespace platform {
namespace {

constexpr int kPageMarginLeft = 10;
constexpr int kPageMarginTop = 15;

web::FetchLimits g_limits;

class WebView;

// Views by id, user-interface thread only: a worker's events find their view
// here, and find nothing once it is gone.
std::map<int, WebView*>& Live_views() {
    static std::map<int, WebView*> views;
    return views;
}
int g_next_view_id = 1;

using Clock = std::chrono::steady_clock;

// A worker's events, run on the user-interface thread by the view `view_id`
// when it is still there.
void Post_progress(int view_id, int generation, long received, long expected);
void Post_result(int view_id, int generation, std::shared_ptr<web::LoadResult> result);

// Bumped when the user asks for fresh pages: a view's recent load no longer counts.
std::atomic<int> g_repeat_epoch{0};

// A page's pictures come from what the worker fetched, never from files.
class PageBrowser : public QTextBrowser {
  public:
    using QTextBrowser::QTextBrowser;
    QVariant loadResource(int, const QUrl&) override { return {}; }
};

class WebView : public QWidget {
  public:
    WebView(QWidget* parent, int panel, int control)
        : QWidget(parent), id_(g_next_view_id++), panel_(panel), control_(control) {
        Live_views()[id_] = this;
        setAutoFillBackground(true);
        QPalette pal = palette();
        pal.setColor(QPalette::Window, Qt::white);
        setPalette(pal);

        stack_ = new QStackedWidget(this);
        picture_area_ = new QScrollArea(stack_);
        picture_area_->setFrameShape(QFrame::NoFrame);
        picture_area_->setWidgetResizable(false);
        page_ = new QWidget;
        page_->setAutoFillBackground(true);
        page_->setPalette(pal);
        picture_ = new QLabel(page_);
        picture_area_->setWidget(page_);
        picture_area_->setPalette(pal);

        browser_ = new PageBrowser(stack_);
        browser_->setOpenLinks(false);
        browser_->setFrameShape(QFrame::NoFrame);
        QObject::connect(browser_, &QTextBrowser::anchorClicked,
                         [this](const QUrl& link) { Open_link(link.toString().toStdString()); });

        message_ = new QLabel(stack_);
        message_->setTextFormat(Qt::PlainText);
        message_->setWordWrap(true);
        message_->setAlignment(Qt::AlignCenter);
        message_->setMargin(12);

        stack_->addWidget(picture_area_);
        stack_->addWidget(browser_);
        stack_->addWidget(message_);
        Apply_scroll_bars();
    }
    ~WebView() override {
        Live_views().erase(id_);
        Stop_load();
    }

    // A new address empties the view until its page has loaded, so no old
    // picture passes for the new one (unless the view keeps its page); a
    // refresh keeps the page until its new copy is in, and always loads.
    int Navigate(const std::string& url, bool refresh = false) {
        if (!refresh && Asked_lately(url)) return UI_OK;
        Stop_load();
        if (!refresh && !keep_shown_) Show_nothing();
        url_ = url;
        loaded_ok_ = false;
        ticket_ = std::make_shared<web::LoadTicket>();
        ticket_->url = url;
        ticket_->repeat_seconds = refresh ? 0 : repeat_seconds_; // a refresh asks anew
        const int id = id_, generation = ++generation_;
        web::Start_load(
            ticket_, g_limits,
            [id, generation](long received, long expected) {
                Post_progress(id, generation, received, expected);
            },
            [id, generation](std::shared_ptr<web::LoadResult> result) {
                Post_result(id, generation, std::move(result));
            });
        return UI_OK;
    }
    int Refresh() { return url_.empty() ? UI_OK : Navigate(url_, true); }

    int Set_attribute(WebAttr attr, int value) {
        switch (attr) {
        case WebAttr::FullScreen:
            full_screen_ = value != 0;
            Apply_scroll_bars();
            break;
        case WebAttr::Resizable:
            resizable_ = value != 0;
            break;
        case WebAttr::Top:
            top_ = value;
            break;
        case WebAttr::Left:
            left_ = value;
            break;
        case WebAttr::KeepShown:
            keep_shown_ = value != 0;
            break;
        case WebAttr::RepeatSeconds:
            repeat_seconds_ = std::max(0, value);
            break;
        case WebAttr::ReleaseWhenHidden:
            release_when_hidden_ = value != 0;
            break;
        default:
            return UI_ERR_BAD_ATTR;
        }
        Lay_out();
        return UI_OK;
    }
    void Set_handler(WebProgressFn fn) { handler_ = fn; }
    // The control is gone (its panel discarded): no load and no more events.
    void Detach() {
        Stop_load();
        handler_ = nullptr;
        Clear_picture();
    }

    // Events of a worker, on the user-interface thread; a stopped load's are dropped.
    void Progress(int generation, long received, long expected) {
        if (generation != generation_ || !ticket_) return;
        Report(static_cast<int>(std::min(received, 0x7fffffffL)),
               static_cast<int>(std::min(expected, 0x7fffffffL)));
    }
    void Finish(int generation, const web::LoadResult& r) {
        if (generation != generation_ || !ticket_) return;
        ticket_.reset();
        loaded_ok_ = r.main.ok;
        loaded_at_ = Clock::now();
        loaded_epoch_ = g_repeat_epoch;
        if (r.main.ok || !Keeps_page()) {
            credit_ = r.main.ok ? r.main.credit : "";
            Show(r);
        }
        Report(0, 0);
    }

    void Info(WebViewInfo& info) const {
        info = WebViewInfo{};
        info.url = url_;
        info.content = content_;
        info.loading = ticket_ != nullptr;
        info.message = content_ == "message" ? message_->text().toStdString() : "";
        info.text = content_ == "page" ? browser_->toPlainText().toStdString() : "";
        info.frames = movie_ ? std::max(1, movie_->frameCount()) : content_ == "picture" ? 1 : 0;
        info.animating = movie_ && movie_->state() == QMovie::Running;
        info.width = content_size_.width();
        info.height = content_size_.height();
    }
    const std::string& Credit() const { return credit_; }
    void Open_link(const std::string& href) {
        QUrl base(QString::fromStdString(page_url_));
        QUrl link = base.resolved(QUrl(QString::fromStdString(href)));
        // A downloaded page must not open local files or programs.
        OpenWebPage(link.toString().toStdString());
    }

  protected:
    void resizeEvent(QResizeEvent*) override {
        stack_->setGeometry(rect());
        Lay_out();
    }
    // An animation runs only while its view is on screen: hidden, or with the
    // window in the tray, its timer stops and it costs nothing.
    void showEvent(QShowEvent*) override { Sync_animation(); }
    void hideEvent(QHideEvent*) override {
        Sync_animation();
        if (release_when_hidden_ && content_ != "none") {
            Show_nothing();
            browser_->document()->clear(); // the page's pictures with it
        }
    }

  private:
    // The address is on its way, or arrived whole within RepeatSeconds and
    // the user has not asked for fresh pages since.
    bool Asked_lately(const std::string& url) const {
        if (repeat_seconds_ <= 0 || url != url_) return false;
        if (ticket_) return true;
        return loaded_ok_ && loaded_epoch_ == g_repeat_epoch &&
               Clock::now() - loaded_at_ < std::chrono::seconds(repeat_seconds_);
    }
    // A view that keeps its page shows a failed load only when it has none.
    bool Keeps_page() const { return keep_shown_ && content_ != "none" && content_ != "message"; }
    void Report(int progress, int maximum) {
        if (handler_) handler_(panel_, control_, progress, maximum);
    }
    void Stop_load() {
        if (ticket_) ticket_->cancel = true;
        ticket_.reset();
    }
    void Sync_animation() {
        if (movie_ && movie_->frameCount() != 1) movie_->setPaused(!isVisible());
    }
    void Apply_scroll_bars() {
        auto policy = full_screen_ ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAsNeeded;
        for (QAbstractScrollArea* a : {static_cast<QAbstractScrollArea*>(picture_area_),
                                       static_cast<QAbstractScrollArea*>(browser_)}) {
            a->setHorizontalScrollBarPolicy(policy);
            a->setVerticalScrollBarPolicy(policy);
        }
    }
    // Deleted at once, not later: the program's event loop runs no deferred
    // deletes, and a map view that reloads all day must not keep its old loops.
    void Clear_picture() {
        picture_->setMovie(nullptr);
        picture_->clear();
        delete movie_;
        movie_ = nullptr;
        delete movie_buffer_;
        movie_buffer_ = nullptr;
    }
    void Show_nothing() {
        Clear_picture();
        content_ = "none";
        content_size_ = QSize();
        page_->resize(1, 1);
        stack_->setCurrentWidget(picture_area_);
    }
    void Show_message(const std::string& reason) {
        Clear_picture();
        QString host = QUrl(QString::fromStdString(url_)).host();
        if (host.isEmpty()) host = QString::fromStdString(url_);
        //: %1 is the web server's name, %2 why the page did not load
        message_->setText(Qt_text(Fill_in(Tr("Web view", "Could not load the page from %1: %2."),
                                          {host.toStdString(), reason})));
        content_ = "message";
        content_size_ = QSize();
        stack_->setCurrentWidget(message_);
    }
    void Show(const web::LoadResult& r) {
        if (!r.main.ok) return Show_message(r.main.reason);
        page_url_ = r.main.effective_url.empty() ? url_ : r.main.effective_url;
        if (Show_picture(r.main.body)) return;
        if (!web::Looks_like_html(r.main))
            return Show_message(Tr("Web view", "not a picture or a web page"));
        Clear_picture();
        QTextDocument* doc = browser_->document();
        doc->clear();
        for (const auto& [src, bytes] : r.images) {
            QImage image = QImage::fromData(QByteArray::fromStdString(bytes));
            if (!image.isNull())
                doc->addResource(QTextDocument::ImageResource, QUrl(QString::fromStdString(src)),
                                 image);
        }
        browser_->setHtml(Qt_text(r.main.body)); // older Latin-1 pages read too
        content_ = "page";
        if (doc->textWidth() <= 0) doc->setTextWidth(std::max(1, browser_->viewport()->width()));
        content_size_ = doc->size().toSize();
        stack_->setCurrentWidget(browser_);
        Lay_out();
    }
    bool Show_picture(const std::string& body) {
        QByteArray bytes = QByteArray::fromStdString(body);
        QBuffer probe(&bytes);
        probe.open(QIODevice::ReadOnly);
        QImageReader reader(&probe);
        if (!reader.canRead()) return false;
        const bool animated = reader.supportsAnimation() && reader.imageCount() != 1;
        QSize size = reader.size();
        Clear_picture();
        if (animated) {
            movie_buffer_ = new QBuffer(this);
            movie_buffer_->setData(bytes);
            movie_buffer_->open(QIODevice::ReadOnly);
            movie_ = new QMovie(movie_buffer_, QByteArray(), this);
            movie_->setCacheMode(QMovie::CacheNone);
            if (!movie_->isValid()) {
                Clear_picture();
                return false;
            }
            picture_->setMovie(movie_);
            movie_->start();
            Sync_animation();
            content_ = "animation";
        } else {
            QImage image = reader.read();
            if (image.isNull()) return false;
            size = image.size();
            picture_->setPixmap(QPixmap::fromImage(image));
            content_ = "picture";
        }
        content_size_ = size;
        stack_->setCurrentWidget(picture_area_);
        Lay_out();
        return true;
    }
    // Places the picture at the page margins moved by the offsets, scaled down
    // to the view when Resizable asks for it.
    void Lay_out() {
        const int x = kPageMarginLeft + left_, y = kPageMarginTop + top_;
        browser_->document()->setDocumentMargin(std::max(0, std::min(x, y)));
        if (content_ != "picture" && content_ != "animation") return;
        QSize shown = content_size_;
        QSize room(std::max(1, width() - x), std::max(1, height() - y));
        if (resizable_ && shown.isValid() &&
            (shown.width() > room.width() || shown.height() > room.height()))
            shown = shown.scaled(room, Qt::KeepAspectRatio);
        if (movie_) movie_->setScaledSize(shown);
        picture_->setScaledContents(resizable_);
        picture_->setGeometry(x, y, shown.width(), shown.height());
        page_->resize(std::max(1, x + shown.width()), std::max(1, y + shown.height()));
    }

    int id_;
    int panel_, control_;
    WebProgressFn handler_ = nullptr;
    std::string url_;      // the address of the last Navigate
    std::string credit_;   // the credit its server sent with the page shown
    std::string page_url_; // where the page shown came from (after redirects)
    std::shared_ptr<web::LoadTicket> ticket_;
    int generation_ = 0;
    bool full_screen_ = false, resizable_ = false;
    int top_ = 0, left_ = 0;
    bool keep_shown_ = false;          // KeepShown
    bool release_when_hidden_ = false; // ReleaseWhenHidden
    int repeat_seconds_ = 0;           // RepeatSeconds
    bool loaded_ok_ = false;           // the last load of url_ arrived whole
    Clock::time_point loaded_at_;
    int loaded_epoch_ = 0;
    std::string content_ = "none";
    QSize content_size_;

    QStackedWidget* stack_;
    QScrollArea* picture_area_;
    QWidget* page_;
    QLabel* picture_;
    PageBrowser* browser_;
    QLabel* message_;
    QMovie* movie_ = nullptr;
    QBuffer* movie_buffer_ = nullptr;
};

void Post_progress(int view_id, int generation, long received, long expected) {
    Post_to_user_interface([=] {
        auto it = Live_views().find(view_id);
        if (it != Live_views().end()) it->second->Progress(generation, received, expected);
    });
}

void Post_result(int view_id, int generation, std::shared_ptr<web::LoadResult> result) {
    Post_to_user_interface([=] {
        auto it = Live_views().find(view_id);
        if (it != Live_views().end()) it->second->Finish(generation, *result);
    });
}

class WebViewControl : public Control {
  public:
    WebViewControl(Panel& p, const uir::ControlDef& def) : Control(p, def) {
        view_ = new WebView(p.content, p.handle, def.id);
        adopt(view_, def);
    }
    ~WebViewControl() override {
        if (view()) view_->Detach();
    }
    bool has_value() const override { return false; }
    Value value() const override { return 0; }
    bool set_value(const Value&) override { return false; }
    WebView* view() const { return widget_ ? view_ : nullptr; }

  private:
    WebView* view_;
};

WebView* Find_web_view(int panel, int control, int& status) {
    Control* c = Find_control(panel, control, status);
    if (!c) return nullptr;
    auto* w = dynamic_cast<WebViewControl*>(c);
    WebView* view = w ? w->view() : nullptr;
    if (!view) status = UI_ERR_BAD_ATTR;
    return view;
}

} // namespace

std::unique_ptr<Control> Make_webview_control(Panel& panel, const uir::ControlDef& def) {
    return std::make_unique<WebViewControl>(panel, def);
}

void Stop_all_web_loads() {
    web::Stop_all_loads();
}

} // namespace platform

using namespace platform;

int WebNavigate(int panel, int control, const std::string& url) {
    int status;
    WebView* v = Find_web_view(panel, control, status);
    return v ? v->Navigate(url) : status;
}

int WebRefresh(int panel, int control) {
    int status;
    WebView* v = Find_web_view(panel, control, status);
    return v ? v->Refresh() : status;
}

int SetWebAttribute(int panel, int control, WebAttr attr, int value) {
    int status;
    WebView* v = Find_web_view(panel, control, status);
    return v ? v->Set_attribute(attr, value) : status;
}

int SetWebProgressHandler(int panel, int control, WebProgressFn handler) {
    int status;
    WebView* v = Find_web_view(panel, control, status);
    if (!v) return status;
    v->Set_handler(handler);
    return UI_OK;
}

int GetWebViewInfo(int panel, int control, WebViewInfo& info) {
    int status;
    WebView* v = Find_web_view(panel, control, status);
    if (!v) return status;
    v->Info(info);
    return UI_OK;
}

void WebAllowRepeat() {
    ++g_repeat_epoch;
    web::Shared_answers().Clear();
}

void SetWebViewLimits(long maxBytes, int timeoutMs) {
    web::FetchLimits defaults;
    g_limits.max_bytes = maxBytes > 0 ? maxBytes : defaults.max_bytes;
    g_limits.timeout_ms = timeoutMs > 0 ? timeoutMs : defaults.timeout_ms;
}

int GetWebViewCredit(int panel, int control, std::string& credit) {
    int status;
    WebView* v = Find_web_view(panel, control, status);
    if (!v) return status;
    credit = v->Credit();
    return UI_OK;
}

int ClickWebViewLink(int panel, int control, const std::string& href) {
    int status;
    WebView* v = Find_web_view(panel, control, status);
    if (!v) return status;
    v->Open_link(href);
    return UI_OK;
}
