/*
 * Picks a catalogue for the wanted language, installs it in Qt and answers text lookups from it.
 * Load_translations sets the shared state: the installed translators, the language as chosen and
 * the language actually loaded. The lookup functions then go through Qt and fall back to the
 * English source text. It needs the application object, because Qt installs translators there.
 * Reader_language is separate from the catalogues: it looks at the choice or the environment only.
 */
#include "platform/os/translate.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {

std::string g_language = "en";
std::string g_chosen; // as the program options keep it; "" for the desktop's
std::vector<std::unique_ptr<QTranslator>> g_translators;

void Remove_translators() {
    // Qt holds plain pointers to the translators, so each is taken off the application before
    // clear() deletes it.
    for (auto& t : g_translators)
        QCoreApplication::removeTranslator(t.get());
    g_translators.clear();
}

bool Install(const QString& file, const QString& folder) {
    auto t = std::make_unique<QTranslator>();
    if (!t->load(file, folder)) return false;
    QCoreApplication::installTranslator(t.get());
    // Moving the unique_ptr leaves the translator at its address, so the pointer Qt was just given
    // stays valid.
    g_translators.push_back(std::move(t));
    return true;
}

// The letters a locale name starts with: "pt" of "pt_BR.UTF-8", "" of "C".
std::string Language_letters(const char* name) {
    // Upper case ends the scan at once, so "C" and "POSIX" give no letters; "de:en" gives "de".
    std::string letters;
    for (const char* c = name; *c >= 'a' && *c <= 'z'; ++c)
        letters += *c;
    return letters.size() >= 2 && letters.size() <= 3 ? letters : "";
}

// "pt-BR" is looked for as pelu_pt_BR, then pelu_pt. English needs no
// catalogue and ends the search: a desktop that lists English before German
// means English.
QString Catalogue_for(const QStringList& languages, const QString& folder) {
    for (QString language : languages) {
        language.replace('-', '_');
        if (language == "C" || language.startsWith("en")) return {};
        // Each round drops the last part: zh_Hans_CN, then zh_Hans, then zh. Only then is the next
        // language tried.
        for (QString name = language;; name = name.section('_', 0, -2)) {
            if (QFile::exists(folder + "/pelu_" + name + ".qm")) return name;
            if (!name.contains('_')) break;
        }
    }
    return {};
}

} // namespace

std::string Tr(const char* context, const char* text) {
    return QCoreApplication::translate(context, text).toStdString();
}

std::string Tr_n(const char* context, const char* text, const char* disambiguation, int n) {
    return QCoreApplication::translate(context, text, disambiguation, n).toStdString();
}

std::string Tr_text(const char* context, const std::string& text) {
    return QCoreApplication::translate(context, text.c_str()).toStdString();
}

std::string Fill_in(std::string_view text, std::initializer_list<std::string_view> args) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        // "%1" gives index 0. A character below '1' wraps to a huge number and fails the range
        // test, and a "%" at the very end gets args.size(), which fails it too. Inserted arguments
        // are not scanned again, so a "%2" inside one stays.
        const size_t n = i + 1 < text.size() ? size_t(text[i + 1] - '1') : args.size();
        if (text[i] == '%' && n < args.size() && n < 9) {
            out += args.begin()[n];
            ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

void Load_translations(const std::string& folder, const std::string& language) {
    Remove_translators();
    g_chosen = language;
    const QString dir = QString::fromStdString(folder);
    const QString chosen =
        Catalogue_for(language.empty() ? QLocale::system().uiLanguages()
                                       : QStringList{QString::fromStdString(language)},
                      dir);
    g_language = chosen.isEmpty() ? "en" : chosen.toStdString();
    // Number and date forms follow the choice even when no catalogue was found for it.
    QLocale::setDefault(language.empty() ? QLocale::system()
                                         : QLocale(QString::fromStdString(language)));
    if (chosen.isEmpty()) return;
    Install("pelu_" + chosen, dir);
    // Qt's own texts (the standard dialogs' buttons); absent, they stay English.
    Install("qtbase_" + chosen, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

std::vector<Language_choice> Catalogue_languages(const std::string& folder) {
    std::vector<Language_choice> found;
    const QStringList files =
        QDir(QString::fromStdString(folder)).entryList({"pelu_*.qm"}, QDir::Files, QDir::Name);
    for (const QString& file : files) {
        // 8 is the length of "pelu_" and ".qm" together: "pelu_pt_BR.qm" has 13 characters, so 5
        // are taken from position 5, "pt_BR".
        const QString code = file.mid(5, file.size() - 8);
        const QLocale locale(code);
        QString name = locale.nativeLanguageName();
        // A code Qt has no native name for shows as itself.
        if (name.isEmpty()) name = code;
        if (code.contains('_')) name += " (" + locale.nativeTerritoryName() + ")";
        name[0] = name[0].toUpper();
        found.push_back({code.toStdString(), name.toStdString()});
    }
    return found;
}

std::string Program_language() {
    return g_language;
}

std::string Reader_language() {
    if (!g_chosen.empty()) return Language_letters(g_chosen.c_str());
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (!value || !*value) continue;
        const std::string letters = Language_letters(value);
        // The first variable that is set decides, even when it names no language: LC_ALL=C gives
        // "en" although LANG may say German.
        return letters.empty() ? "en" : letters;
    }
    return "en";
}
