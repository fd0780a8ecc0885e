// Shared by the icon drawers: one drawing written as NAME.ico (32 x 32) and
// NAME@2x.ico (64 x 64, for screens scaled above 1).
#pragma once

#include <QPainter>
#include <QString>

#include <functional>

using Draw = std::function<void(QPainter&)>;

// `draw` paints in 32 x 32 units; false when a file cannot be written.
bool Write_icon(const QString& folder, const QString& name, const Draw& draw);
