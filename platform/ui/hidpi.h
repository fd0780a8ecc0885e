// Private to the platform layer: sharp pictures on screens with a scale
// factor above 1. The program's pictures come in two sizes, NAME.ext and
// NAME@2x.ext drawn at twice the size; the larger one is used where the
// screen has more than one device pixel per pixel.
#pragma once

#include <QIcon>
#include <QImage>
#include <QString>

namespace platform {

// The double-size file beside `path`, or an empty text when there is none.
QString Double_size_file(const QString& path);
// When the double-size pictures of an icon are read.
enum class Double_size {
    Now,       // with the icon: a file rewritten under the same name (the
               // temperature icon) must not come from what was read before
    When_asked // the first time the icon is drawn larger than its own pictures:
               // shipped files that never change, shown on a plain screen
};
// An icon of every picture in the file and, where it exists, in its
// double-size file.
QIcon Icon_from_file(const QString& path, Double_size twice = Double_size::Now);
// The picture of the double-size file beside `path`, its pixel ratio set to
// 2; a null image when there is none.
QImage Double_size_image(const QString& path);

} // namespace platform
