#include "qt/widgets/screen_factors.h"

#include "form/display_scale.h"

#include <QGuiApplication>
#include <QList>

#include <algorithm>
#include <cmath>

namespace ml {
namespace {

// Where a desktop sets the per-screen scales for Qt programs (KDE does).
constexpr char kScreenFactorsVariable[] = "QT_SCREEN_SCALE_FACTORS";

} // namespace

QByteArray wholeScreenScaleFactors(const QByteArray& factors)
{
    QList<QByteArray> entries = factors.split(';');
    for (QByteArray& entry : entries) {
        // "factor" or "screen name=factor"
        const qsizetype valueStart = entry.lastIndexOf('=') + 1;
        bool ok = false;
        const double factor = entry.mid(valueStart).toDouble(&ok);
        if (!ok || !std::isfinite(factor) || factor <= 0)
            continue;
        // As dots per inch, cut to a whole number: the shared rule then rounds
        // halves up exactly as it does a display's own dpi.
        const int dpi = static_cast<int>(std::min(factor, 1e6) * kBaseDotsPerInch);
        entry = entry.left(valueStart) + QByteArray::number(wholeScaleFactor(dpi));
    }
    return entries.join(';');
}

void useWholeDisplayScale()
{
    // The factor Qt derives from the screen's density: 1.25 → 1, 1.5 → 2.
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // Per-screen factors set in the environment are taken as they are, so the
    // same rounding is applied to them here. A factor forced on top
    // (QT_SCALE_FACTOR) still reaches the image view, which then keeps to
    // whole pixel blocks.
    if (qEnvironmentVariableIsSet(kScreenFactorsVariable))
        qputenv(kScreenFactorsVariable, wholeScreenScaleFactors(qgetenv(kScreenFactorsVariable)));
}

} // namespace ml
