#include "win32/window_font.h"

#include <string>

namespace ml::win {

std::wstring_view chooseWindowFontFace(const std::function<bool(std::wstring_view face)>& installed)
{
    for (const std::wstring_view face : kWindowFontFaces)
        if (installed(face))
            return face;
    return kWindowFontFaces[0];
}

bool fontFamilyInstalled(std::wstring_view face)
{
    LOGFONTW wanted{};
    wanted.lfCharSet = SHIFTJIS_CHARSET;
    if (face.size() >= LF_FACESIZE)
        return false;
    face.copy(wanted.lfFaceName, face.size());
    bool found = false;
    const HDC dc = ::GetDC(nullptr);
    // Called once per family of that name: a face that is only substituted
    // by another (FontSubstitutes) is not enumerated.
    ::EnumFontFamiliesExW(
        dc, &wanted,
        [](const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM found) -> int {
            *reinterpret_cast<bool*>(found) = true;
            return 0;
        },
        reinterpret_cast<LPARAM>(&found), 0);
    ::ReleaseDC(nullptr, dc);
    return found;
}

std::wstring_view windowFontFace()
{
    static const std::wstring_view face = chooseWindowFontFace(fontFamilyInstalled);
    return face;
}

HFONT createWindowFont(std::wstring_view face, int pixels)
{
    const std::wstring name(face);
    // A negative height asks for the character height, without internal leading.
    return ::CreateFontW(-pixels, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, SHIFTJIS_CHARSET,
                         OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                         DEFAULT_PITCH | FF_DONTCARE, name.c_str());
}

} // namespace ml::win
