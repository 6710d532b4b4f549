#include "render/render_options.h"

#include <algorithm>
#include <array>

namespace ml::render {

namespace {

/// Where a setting comes in a draw pass: the length control is read first,
/// then the fields in their order, and the figure type last.
constexpr std::size_t drawOrder(const SettingRow& setting) noexcept
{
    if (setting.kind == SettingKind::Length)
        return 0;
    if (setting.drawOrder >= 0)
        return 1 + static_cast<std::size_t>(setting.drawOrder);
    return 1 + kDrawnSettingCount;
}

constexpr std::array<RenderOption, kRenderedSettingCount> kOptions = [] {
    std::array<RenderOption, kRenderedSettingCount> options{};
    std::size_t n = 0;
    for (const SettingRow& setting : settingRows())
        if (setting.rendered)
            options[n++] = setting;
    std::sort(options.begin(), options.end(),
              [](const RenderOption& a, const RenderOption& b) { return drawOrder(a) < drawOrder(b); });
    return options;
}();

} // namespace

std::span<const RenderOption> renderOptions()
{
    return kOptions;
}

const RenderOption* findOption(std::string_view name)
{
    for (const RenderOption& option : kOptions)
        if (option.name == name)
            return &option;
    return nullptr;
}

} // namespace ml::render
