#include "stimulus/draw_pass.h"

#include "platform/canvas/picture.h"
#include "stimulus/brentano_form.h"
#include "stimulus/figure_geometry.h"
#include "stimulus/setting_source.h"
#include "stimulus/stacked_pair.h"
#include "stimulus/stimulus_settings.h"

namespace ml {

void drawStimulus(const SettingSource& source, Picture& picture)
{
    const std::int32_t outwardLength = source.outwardLength();

    // The clear keeps the pen style and width the previous pass left: after a
    // pass that ended with a clear pen, column 599 and row 399 are not cleared.
    Canvas& canvas = picture.canvas();
    canvas.SetBrushColor(clWhite);
    canvas.SetPenColor(clNone);
    canvas.Rectangle(0, 0, picture.bitmap().width(), picture.bitmap().height());

    // May throw: the image then stays white and keeps its pixel format.
    StimulusSettings settings = readSettings(source);
    settings.OutwardLength = outwardLength;
    const FigureGeometry geometry = deriveGeometry(settings);

    // The figures' fins and frames are runs of wide strokes in one colour each,
    // painted a run at a time; the batch ends before anyone reads the image.
    const StrokeBatch batch(canvas);
    switch (settings.FigureType) {
    case kStackedPair:
        drawStackedPair(canvas, settings, geometry);
        break;
    case kBrentanoForm:
        drawBrentanoForm(canvas, settings, geometry);
        break;
    default:
        break; // no item selected: the image stays clear
    }

    picture.bitmap().setPixelFormat(PixelFormat::Bit24);
}

} // namespace ml
