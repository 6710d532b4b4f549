#include "qt/window_font.h"

#include <QFontDatabase>

namespace ml {

QString windowFontFamily(const QStringList& installed)
{
    static const char* const preferred[] = {"ＭＳ Ｐゴシック", "MS PGothic", "IPAPGothic"};
    for (const char* family : preferred) {
        const QString name = QString::fromUtf8(family);
        if (installed.contains(name, Qt::CaseInsensitive))
            return name;
    }
    // Last resort even when not listed: font matching then finds the nearest
    // Japanese Gothic rather than a face without the glyphs.
    return QStringLiteral("Noto Sans CJK JP");
}

QFont windowFont(int pixels)
{
    QFont font(windowFontFamily(QFontDatabase::families()));
    font.setPixelSize(pixels);
    font.setStyleHint(QFont::SansSerif);
    return font;
}

} // namespace ml
