#include "render/window_defaults.h"

#include <array>
#include <utility>

namespace ml::render {

std::string windowText(std::string_view controlName)
{
    // Until the window's definition table is shared outside the Qt front end,
    // these are its start texts for the controls the renderer reads.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 26> kTexts{{
        {"Edit1", "150"},
        {"Edit2", "1"},
        {"Edit5", "0"},
        {"Edit6", "255"},
        {"Edit7", "1"},
        {"Edit8", "1"},
        {"Edit9", "0"},
        {"Edit10", "50"},
        {"Edit11", "30"},
        {"Edit12", "150"},
        {"SpinEdit1", "150"},
        {"Edit4", "50"},
        {"Edit13", "250"},
        {"RadioGroup1", "テスト図形の種類\n2つ上下に\nブレンターノ型"},
        {"Label1", "被誘導領域（主線）の長さ（横）"},
        {"Label3", "被誘導領域（主線）の幅（縦）"},
        {"Label5", "外向図形の長さ"},
        {"Label8", "被誘導領域（主線）の枠の明るさ"},
        {"Label9", "被誘導領域（主線）の中の明るさ"},
        {"Label12", "被誘導領域（主線）の枠の太さ"},
        {"Label14", "矢羽の太さ"},
        {"Label16", "矢羽の明るさ"},
        {"Label18", "矢羽の長さ"},
        {"Label20", "矢羽の角度"},
        {"Label22", "2つ上下の場合のgap"},
        {"Label28", "保存先とファイル名"},
    }};
    for (const auto& [name, text] : kTexts)
        if (name == controlName)
            return std::string(text);
    return {};
}

int windowFigureType()
{
    return 0;
}

} // namespace ml::render
