#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace ml {

/// The window's font family: "ＭＳ Ｐゴシック" (or its Latin name) where
/// installed, else IPAPGothic, which shares its metrics, else Noto Sans CJK JP.
/// installed: the families the font database lists.
QString windowFontFamily(const QStringList& installed);

/// The window's font at a character height of `pixels` (a height of -19 in
/// the window definition is 19 pixels, internal leading not included).
QFont windowFont(int pixels);

} // namespace ml
