/*
 * Collects one image's settings as checked texts and later plays them into a form. Calls to set
 * fill a list of option and text pairs, with the figure type kept apart as a number; typeInto then
 * reads both without changing them, so one object can fill several forms.
 */
#include "render/stimulus_texts.h"

#include "form/setting_controls.h"
#include "form/screenless_form.h"
#include "platform/rtl/text_to_int.h"
#include "render/invalid_value.h"
#include "render/render_options.h"
#include "settings/setting_words.h"

#include <algorithm>

namespace ml::render {

void StimulusTexts::set(const RenderOption& option, std::string_view text)
{
    if (option.kind == SettingKind::FigureType) {
        const int type = figureTypeNamed(text);
        if (type < 0)
            throw InvalidValue("'" + std::string(text) + "' is neither " + std::string(kStackedPairWord)
                               + " nor " + std::string(kBrentanoFormWord));
        figureType_ = type;
        return;
    }
    // The draw pass converts the text again; converting it here reports a bad
    // one by its option instead of by the first field the pass meets.
    StrToInt(text);
    // Options are told apart by address, not by name, so callers must pass the same object for the
    // same option and keep it alive. A replaced text keeps its entry's place.
    const auto same = std::find_if(texts_.begin(), texts_.end(),
                                   [&option](const auto& entry) { return entry.first == &option; });
    if (same != texts_.end())
        same->second = std::string(text);
    else
        texts_.emplace_back(&option, std::string(text));
}

void StimulusTexts::typeInto(ScreenlessForm& form) const
{
    if (figureType_ >= 0)
        form.chooseFigureType(figureType_);
    // The default stands unless the list holds a length, so the length control is typed into in
    // either case.
    std::string length(settingRow(Setting::OutwardLength).defaultText);
    for (const auto& [option, text] : texts_)
        if (option->kind == SettingKind::Length)
            length = text;
    form.typeInto(controlOf(Setting::OutwardLength), length);
    for (const auto& [option, text] : texts_)
        if (option->kind != SettingKind::Length)
            form.typeInto(controlOf(option->id), text);
}

} // namespace ml::render
