#include "render/stimulus_texts.h"

#include "form/form_definition.h"
#include "platform/rtl/exception.h"
#include "platform/rtl/text_to_int.h"
#include "render/invalid_value.h"
#include "render/render_options.h"

namespace ml::render {

namespace {

std::size_t indexOf(SettingField field)
{
    return static_cast<std::size_t>(field);
}

} // namespace

StimulusTexts::StimulusTexts()
{
    for (const RenderOption& option : renderOptions()) {
        const std::string_view text = definitionOf(option.control).text;
        switch (option.target) {
        case OptionTarget::Field:
            texts_[indexOf(option.field)] = std::string(text);
            break;
        case OptionTarget::OutwardLength:
            outwardLength_ = StrToInt(text);
            break;
        case OptionTarget::FigureType:
            figureType_ = kInitialFigureType;
            break;
        }
    }
}

void StimulusTexts::set(const RenderOption& option, std::string_view text)
{
    switch (option.target) {
    case OptionTarget::Field:
        // The pass converts the text again; converting it here reports a bad
        // one by its option instead of by the first field the pass meets.
        StrToInt(text);
        texts_[indexOf(option.field)] = std::string(text);
        break;
    case OptionTarget::OutwardLength:
        outwardLength_ = StrToInt(text);
        break;
    case OptionTarget::FigureType: {
        const int type = figureTypeNamed(text);
        if (type < 0)
            throw InvalidValue("'" + std::string(text) + "' is neither stacked nor brentano");
        figureType_ = type;
        break;
    }
    }
}

std::string StimulusTexts::fieldText(SettingField field) const
{
    return texts_[indexOf(field)];
}

} // namespace ml::render
