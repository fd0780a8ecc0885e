// Nothing is cut in any language: with a pseudo-language whose every text is
// about 40 % longer and full of accents, every panel of the panel file shows
// each text whole or elided with the whole text in its tooltip, and no
// control runs into another further than it did in English. The shipped
// catalogues are held to the same.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTranslator>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "core/folders.h"
#include "platform/ui/ui.h"
#include "platform/ui/uir_file.h"
#include "shell/callbacks.h"
#include "tests/common/test_env.h"

namespace {

// "Station list" becomes "Ŝţàţîöñ ļîšţ ~~~~": the letters accented, %1 and
// the "&" of a mnemonic kept, and about 40 % more width at its end.
QString Pseudo(const QString& text) {
    static const std::map<QChar, QChar> accented = [] {
        const QString plain = "aceinostuyACEINOSTUYdglrzDGLRZ";
        const QString marked = QString::fromUtf8("àçéîñöšţüýÀÇÉÎÑÖŠŢÜÝðĝļŕžÐĜĻŔŽ");
        std::map<QChar, QChar> m;
        for (int i = 0; i < plain.size(); ++i)
            m[plain[i]] = marked[i];
        return m;
    }();
    QString out;
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '%' && i + 1 < text.size() && text[i + 1].isDigit()) {
            out += text.mid(i++, 2);
            continue;
        }
        auto it = accented.find(c);
        out += it == accented.end() ? c : it->second;
    }
    const int longer = std::max(2, int(text.size() * 0.4 + 0.5));
    return out + " " + QString(longer - 1, '~');
}

// What a panel shows for a text of the panel file: the platform translates
// the texts that hold a letter, in the context of the panel's name.
QString Shown(const std::string& panel, const std::string& text) {
    const QString q = QString::fromStdString(text);
    if (std::none_of(q.begin(), q.end(), [](QChar c) { return c.isLetter(); })) return q;
    return QCoreApplication::translate(panel.c_str(), text.c_str());
}

class PseudoLanguage : public QTranslator {
  public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override {
        return Pseudo(QString::fromUtf8(source));
    }
};

QString Q(const std::string& s) {
    return QString::fromStdString(s);
}

// The rect a widget draws its text in, as its style gives it.
QRect Text_room(const QWidget* w) {
    if (auto* combo = qobject_cast<const QComboBox*>(w)) {
        QStyleOptionComboBox opt;
        opt.initFrom(combo);
        return combo->style()->subControlRect(QStyle::CC_ComboBox, &opt,
                                              QStyle::SC_ComboBoxEditField, combo);
    }
    if (auto* button = qobject_cast<const QAbstractButton*>(w)) {
        QStyleOptionButton opt;
        opt.initFrom(button);
        opt.text = button->text();
        const bool toggle = qobject_cast<const QCheckBox*>(w) != nullptr;
        return button->style()->subElementRect(
            toggle ? QStyle::SE_CheckBoxContents : QStyle::SE_PushButtonContents, &opt, button);
    }
    return w->contentsRect();
}

int Width_of(const QWidget* w, QString text) {
    if (qobject_cast<const QAbstractButton*>(w)) text.remove('&');
    return w->fontMetrics().horizontalAdvance(text);
}

// Empty when `whole` shows whole in `w` (its text `shown`) or elided with the
// whole text in the tooltip; else what is wrong.
std::string Cut(const QWidget* w, const QString& whole, const QString& shown) {
    const int room = Text_room(w).width();
    auto* label = qobject_cast<const QLabel*>(w);
    const bool fits = label && label->wordWrap() ? label->heightForWidth(w->width()) <= w->height()
                                                 : Width_of(w, shown) <= room;
    std::ostringstream why;
    if (!fits)
        why << "shows \"" << shown.toStdString() << "\", " << Width_of(w, shown) << " px wide, in "
            << room << " px";
    else if (shown != whole && !w->toolTip().contains(QString(whole).remove('&')))
        why << "elided to \"" << shown.toStdString() << "\" without the whole text in its tooltip ("
            << w->toolTip().toStdString() << ")";
    return why.str();
}

// Every control's place, by name, as a panel shows it.
using Places = std::map<std::string, QRect>;

class PseudoLanguageTest : public PeluTest {
  protected:
    // Loads a panel as a window of its own; its controls by name.
    std::map<std::string, QWidget*> Load(const uir::PanelDef& def) {
        const auto before = QApplication::topLevelWidgets();
        handle_ = LoadPanel(0, "menu.uir", def.number);
        EXPECT_GT(handle_, 0) << "panel " << def.name << " does not load";
        std::map<std::string, QWidget*> widgets;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (before.contains(window)) continue;
            for (const auto& c : def.controls)
                if (auto* w = window->findChild<QWidget*>(Q(c.name)); w && !widgets.count(c.name))
                    widgets[c.name] = w;
        }
        return widgets;
    }
    Places Places_of(const uir::PanelDef& def, const std::map<std::string, QWidget*>& widgets) {
        Places places;
        for (const auto& c : def.controls)
            if (widgets.count(c.name) && (c.attrs.count("left") || c.attrs.count("top")))
                places[c.name] = widgets.at(c.name)->geometry();
        return places;
    }
    // Every panel in the installed language: each text whole or elided with
    // its tooltip, and no control over one it stood clear of in English.
    void Check_every_panel(const uir::File& file, std::map<std::string, Places>& english,
                           const std::string& language) {
        for (const auto& def : file.panels) {
            const auto widgets = Load(def);
            for (const auto& c : def.controls)
                if (widgets.count(c.name))
                    Check_texts(language + ", panel " + def.name + ", control " + c.name + ": ",
                                def.name, c, widgets.at(c.name));
            const Places now = Places_of(def, widgets);
            const Places& before = english[def.name];
            for (auto a = now.begin(); a != now.end(); ++a)
                for (auto b = std::next(a); b != now.end(); ++b) {
                    const QRect overlap = a->second.intersected(b->second);
                    const QRect was = before.at(a->first).intersected(before.at(b->first));
                    EXPECT_TRUE(overlap.isEmpty() || was.contains(overlap))
                        << language << ", panel " << def.name << ": " << a->first << " runs into "
                        << b->first << (was.isEmpty() ? "" : " further") << " than in English";
                }
            Discard();
        }
    }
    // A static text, a button's or toggle's label, and each of a ring's items.
    static void Check_texts(const std::string& where, const std::string& panel,
                            const uir::ControlDef& c, QWidget* w) {
        auto expect_whole = [&](const std::string& text, const QString& shown) {
            const QString whole = Shown(panel, text);
            const std::string cut = Cut(w, whole, shown);
            EXPECT_EQ(cut, "") << where << "\"" << whole.toStdString() << "\" " << cut;
        };
        if (auto* label = qobject_cast<QLabel*>(w); label && !c.attr("value").empty())
            expect_whole(c.attr("value"), label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(w); button && !c.attr("label").empty())
            expect_whole(c.attr("label"), button->text());
        auto* ring = qobject_cast<QComboBox*>(w);
        for (int i = 0; ring && i < int(c.choices.size()); ++i) {
            const auto& choice = c.choices[i];
            const QString whole = choice.translate ? Shown(panel, choice.label) : Q(choice.label);
            ring->setCurrentIndex(i);
            const std::string cut = Cut(w, whole, whole);
            EXPECT_TRUE(cut.empty() || w->toolTip().contains(whole))
                << where << "item \"" << whole.toStdString() << "\" " << cut
                << " and not in its tooltip";
        }
    }
    void Discard() {
        DiscardPanel(handle_);
        handle_ = 0;
    }
    int handle_ = 0;
};

TEST_F(PseudoLanguageTest, EveryPanelShowsEveryTextWholeOrElidedWithItsTooltip) {
    std::string error;
    const auto file = uir::Load(support_folder() + "/menu.uir", error);
    ASSERT_TRUE(file) << error;
    Register_all_callbacks();

    std::map<std::string, Places> english;
    for (const auto& def : file->panels) {
        english[def.name] = Places_of(def, Load(def));
        Discard();
    }

    PseudoLanguage pseudo;
    QCoreApplication::installTranslator(&pseudo);
    Check_every_panel(*file, english, "the pseudo-language");
    QCoreApplication::removeTranslator(&pseudo);

    // And each shipped language as it is today.
    const QDir folder(QString::fromStdString(Translations_folder()));
    for (const QString& name : folder.entryList({"pelu_*.qm"})) {
        QTranslator language;
        ASSERT_TRUE(language.load(folder.filePath(name))) << name.toStdString();
        QCoreApplication::installTranslator(&language);
        Check_every_panel(*file, english, name.toStdString());
        QCoreApplication::removeTranslator(&language);
    }
}

// A text the program sets follows the same rule, and a shorter one gives the
// control back its place in the panel file.
TEST_F(PseudoLanguageTest, TextsSetWhileShownFitTheSameWay) {
    std::string error;
    const auto file = uir::Load(support_folder() + "/menu.uir", error);
    ASSERT_TRUE(file) << error;
    Register_all_callbacks();
    const uir::PanelDef& live = *file->panel(12);
    const auto widgets = Load(live);
    const std::string long_text =
        "Ŝţàţîöñ ŀîšţ of a place with a name much longer than any place has";
    // Each grows up to 4 pixels before its neighbour on the row (the
    // favourites' list, a favourite's row hidden until there is one), or
    // not at all where no room is free.
    struct Case {
        const char* control;
        CtrlAttr attr; // Kind: the control's value
        int right;     // its right edge with the long text
    };
    for (const Case& c :
         {Case{"LOCATION", CtrlAttr::Kind, 595}, Case{"CHILL_HEAT_LABEL", CtrlAttr::Kind, 151},
          Case{"BUY", CtrlAttr::LabelText, 593}, Case{"STATION_ID", CtrlAttr::Kind, 575}}) {
        const uir::ControlDef& def = *live.control(c.control);
        QWidget* w = widgets.at(c.control);
        const QRect place = w->geometry();
        auto set = [&](const std::string& text) {
            if (c.attr == CtrlAttr::Kind)
                SetCtrlVal(handle_, def.id, text);
            else
                SetCtrlAttribute(handle_, def.id, c.attr, text);
        };
        auto shown = [&] {
            auto* label = qobject_cast<QLabel*>(w);
            return label ? label->text() : qobject_cast<QAbstractButton*>(w)->text();
        };
        set(long_text);
        EXPECT_EQ(Cut(w, Q(long_text), shown()), "") << c.control;
        EXPECT_EQ(w->geometry().right(), c.right) << c.control;
        set("Short");
        EXPECT_EQ(shown(), "Short") << c.control;
        EXPECT_EQ(w->geometry(), place) << c.control;
        EXPECT_EQ(w->toolTip(), Q(def.attr("tooltip"))) << c.control;
    }
    Discard();
}

} // namespace
