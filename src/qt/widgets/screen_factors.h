#pragma once

#include <QByteArray>

namespace ml {

/// Makes the window use a whole scale factor, so that each stimulus pixel
/// covers whole screen pixels: the scale a desktop asks for (1.25, 1.5, 1.75 …)
/// is rounded to the nearest whole number, at least 1. Call before the
/// QApplication is made.
void useWholeDisplayScale();

/// A per-screen scale list as desktops hand it to Qt ("1.5", "1.25;2",
/// "HDMI-1=1.5;eDP-1=1") with every factor rounded by the rule every front end
/// shares (form/display_scale.h); entries that are
/// not numbers are passed on as they are, for Qt to judge.
QByteArray wholeScreenScaleFactors(const QByteArray& factors);

} // namespace ml
