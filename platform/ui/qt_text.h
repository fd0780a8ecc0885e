// Private to the platform layer: texts cross the Qt boundary as UTF-8. Texts
// that are not valid UTF-8 (older feeds and settings) show as Latin-1.
#pragma once

#include <QString>

#include <string>
#include <string_view>

#include "platform/os/utf8.h"

namespace platform {

inline QString Qt_text(std::string_view text) {
    const std::string utf8 = Utf8_text(text);
    return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size()));
}

inline std::string Std_text(const QString& text) {
    return text.toUtf8().toStdString();
}

} // namespace platform
