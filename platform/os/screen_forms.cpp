#include "platform/os/screen_forms.h"

#include <QDate>
#include <QLocale>
#include <QRegularExpression>
#include <QTime>

namespace {

// The C locale writes times with seconds and dates with month names; a
// desktop without a locale sees the forms of the program's own language.
QLocale Screen_locale() {
    QLocale locale;
    if (locale.language() == QLocale::C) locale = QLocale(QLocale::English, QLocale::UnitedStates);
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    return locale;
}

} // namespace

std::string Screen_number(double value, int decimals) {
    return Screen_locale().toString(value, 'f', decimals).toStdString();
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
