#include "platform/os/screen_forms.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

#include <cstdio>

namespace {

// The locale's decimal separator and minus sign, read again only when the
// program's locale changes: every value of every feed is formatted, and
// QLocale's own formatting would allocate for each.
struct Number_signs {
    std::string point = ".", minus = "-";
};

const Number_signs& Signs() {
    thread_local QLocale read = QLocale::c();
    thread_local Number_signs signs;
    const QLocale now;
    if (!(now == read)) {
        read = now;
        signs = {now.decimalPoint().toStdString(), now.negativeSign().toStdString()};
    }
    return signs;
}

// The C locale writes times with seconds and dates with month names; a
// desktop without a locale sees the forms of the program's own language.
QLocale Screen_locale() {
    QLocale locale;
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

} // namespace

std::string Screen_number(double value, int decimals) {
    char c_form[64];
    std::snprintf(c_form, sizeof c_form, "%.*f", decimals, value);
    const Number_signs& signs = Signs();
    std::string shown;
    for (const char* c = c_form; *c; ++c) {
        if (*c == '.')
            shown += signs.point;
        else if (*c == '-')
            shown += signs.minus;
        else
            shown += *c;
    }
    return shown;
}

std::string Screen_time(int hour, int minute) {
    return Screen_locale().toString(QTime(hour, minute), QLocale::ShortFormat).toStdString();
}

std::string Screen_hour(int hour) {
    const QLocale locale = Screen_locale();
    QString format = locale.timeFormat(QLocale::ShortFormat);
    // An AM/PM marker ("h:mm AP") says the clock counts twelve hours.
    if (format.contains('a', Qt::CaseInsensitive)) format.remove(QRegularExpression("[:.]mm"));
    return locale.toString(QTime(hour, 0), format).toStdString();
}

std::string Screen_date(int year, int month, int day) {
    return Screen_locale().toString(QDate(year, month, day), QLocale::ShortFormat).toStdString();
}
