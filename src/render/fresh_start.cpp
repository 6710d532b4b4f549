#include "render/fresh_start.h"

#include "form/form_definition.h"
#include "platform/canvas/picture.h"
#include "platform/rtl/text_to_int.h"
#include "render/stimulus_texts.h"
#include "stimulus/draw_pass.h"

namespace ml::render {

Bitmap renderAfterFreshStart(const SettingSource& settings)
{
    const ControlDefinition& image = definitionOf(ControlId::Image1);
    Picture picture(image.width, image.height);

    // The first trial sets the length control to one of the two initial
    // lengths, whose change draws, and then draws once more. Which length the
    // coin picks does not show in the result: both passes end with the same
    // pen (the defaults' frame pen), and the settings pass clears the whole
    // image with it.
    StimulusTexts startUp;
    startUp.setOutwardLength(StrToInt(definitionOf(ControlId::Edit4).text));
    drawStimulus(startUp, picture);
    drawStimulus(startUp, picture);

    drawStimulus(settings, picture);
    return picture.bitmap();
}

} // namespace ml::render
