#include "form/form_definition.h"
#include "platform/win32/wide_text.h"
#include "win32/window_font.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <vector>

namespace {

using ml::win::chooseWindowFontFace;

TEST(WindowFontFace, IsTheFirstInstalledOfTheJapaneseFaces)
{
    struct Case {
        std::set<std::wstring> installed;
        std::wstring chosen;
    };
    // clang-format off
    const Case cases[] = {
        { {L"ＭＳ Ｐゴシック", L"Meiryo UI", L"Yu Gothic UI"}, L"ＭＳ Ｐゴシック" },
        { {L"Meiryo UI", L"Yu Gothic UI", L"MS UI Gothic"},     L"Yu Gothic UI" },
        { {L"MS UI Gothic", L"Meiryo UI"},                      L"Meiryo UI" },
        { {L"MS UI Gothic", L"Arial"},                          L"MS UI Gothic" },
        { {L"Arial", L"Tahoma"},                                L"ＭＳ Ｐゴシック" }, // none: the mapper's nearest
        { {},                                                   L"ＭＳ Ｐゴシック" },
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(ml::narrow(c.chosen));
        const auto installed
            = [&](std::wstring_view face) { return c.installed.count(std::wstring(face)) > 0; };
        EXPECT_EQ(chooseWindowFontFace(installed), c.chosen);
    }
}

/// Every text a control of the window shows, from the definition table.
std::vector<std::string> captions()
{
    std::vector<std::string> texts;
    for (const ml::ControlDefinition& control : ml::controlDefinitions()) {
        texts.emplace_back(control.text);
        for (const std::string_view item : control.items)
            texts.emplace_back(item);
    }
    return texts;
}

// On this machine (a Wine prefix with one Japanese face installed, named by
// ML_EXPECTED_WINDOW_FONT, by default the window's own): the window uses that
// face, GDI gives it that face, and the face has a glyph for every character
// of every caption, so that none is drawn as a missing-glyph box.
TEST(WindowFontFace, OnThisMachineHasAGlyphForEveryCharacterOfEveryCaption)
{
    const char* expected = std::getenv("ML_EXPECTED_WINDOW_FONT");
    const std::wstring face(ml::win::windowFontFace());
    EXPECT_EQ(ml::narrow(face), expected != nullptr ? expected : "ＭＳ Ｐゴシック");
    EXPECT_TRUE(ml::win::fontFamilyInstalled(face));

    const HFONT font = ml::win::createWindowFont(face, 19);
    const HDC dc = ::CreateCompatibleDC(nullptr);
    const HGDIOBJ previous = ::SelectObject(dc, font);
    wchar_t used[LF_FACESIZE] = {};
    ::GetTextFaceW(dc, LF_FACESIZE, used);
    EXPECT_EQ(std::wstring(used), face);

    for (const std::string& caption : captions()) {
        const std::wstring text = ml::widen(caption);
        std::vector<WORD> glyphs(text.size());
        ASSERT_NE(::GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()), glyphs.data(),
                                     GGI_MARK_NONEXISTING_GLYPHS),
                  GDI_ERROR);
        for (std::size_t i = 0; i < text.size(); ++i)
            EXPECT_NE(glyphs[i], 0xFFFF) << "no glyph for U+" << std::hex << static_cast<unsigned>(text[i])
                                         << " of \"" << caption << "\"";
    }
    ::SelectObject(dc, previous);
    ::DeleteDC(dc);
    ::DeleteObject(font);
}

} // namespace
