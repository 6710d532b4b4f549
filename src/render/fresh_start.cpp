#include "render/fresh_start.h"

#include "form/form_definition.h"
#include "platform/rtl/text_to_int.h"
#include "render/stimulus_texts.h"
#include "stimulus/draw_pass.h"

namespace ml::render {

namespace {

const ControlDefinition& imageControl()
{
    return definitionOf(ControlId::Image1);
}

/// Gives `to` the pixels and the drawing state of `from`: everything a draw
/// pass can see of the picture it draws on.
void copyPicture(Picture& to, const Picture& from)
{
    to.bitmap() = from.bitmap(); // same size: the pixels are copied in place
    const Canvas& source = from.canvas();
    Canvas& target = to.canvas();
    target.SetPenColor(source.pen().color);
    target.SetPenWidth(source.pen().width);
    target.SetPenStyle(source.pen().style);
    target.SetBrushColor(source.brushColor());
    target.MoveTo(source.penPos().x, source.penPos().y);
}

} // namespace

FreshStartRenderer::FreshStartRenderer()
    : startUp_(imageControl().width, imageControl().height)
    , image_(imageControl().width, imageControl().height)
{
    // The first trial sets the length control to one of the two initial
    // lengths, whose change draws, and then draws once more. Which length the
    // coin picks does not show in the images: both passes end with the same
    // pen (the defaults' frame pen), and the settings pass clears the whole
    // image with it.
    StimulusTexts defaults;
    defaults.setOutwardLength(StrToInt(definitionOf(ControlId::Edit4).text));
    drawStimulus(defaults, startUp_);
    drawStimulus(defaults, startUp_);
}

const Bitmap& FreshStartRenderer::render(const SettingSource& settings)
{
    copyPicture(image_, startUp_);
    drawStimulus(settings, image_);
    return image_.bitmap();
}

} // namespace ml::render
