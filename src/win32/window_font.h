#pragma once

#include <windows.h>

#include <functional>
#include <string_view>

namespace ml::win {

/// The faces the window's texts are shown in, best first: "ＭＳ Ｐゴシック",
/// then the Japanese UI faces that Windows installs in other languages (with
/// the Japanese supplemental fonts) or that come with every recent Windows.
/// Any of them has every character of the window's captions.
inline constexpr std::wstring_view kWindowFontFaces[]
    = {L"ＭＳ Ｐゴシック", L"Yu Gothic UI", L"Meiryo UI", L"MS UI Gothic"};

/// The first of kWindowFontFaces for which installed() holds; the first of
/// them when none does, so that the font mapper still looks for a Japanese
/// face rather than a Western one.
std::wstring_view chooseWindowFontFace(const std::function<bool(std::wstring_view face)>& installed);

/// Whether a font family of that name is installed for the Japanese
/// character set (EnumFontFamiliesExW).
bool fontFamilyInstalled(std::wstring_view face);

/// The face the window uses on this machine.
std::wstring_view windowFontFace();

/// The window's font in `face` at a character height of `pixels` (internal
/// leading not included: a height of -19 in the definition is 19).
HFONT createWindowFont(std::wstring_view face, int pixels);

} // namespace ml::win
