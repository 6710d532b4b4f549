/*
 * Runs one trial from first image to data. A key reaches the length control through the key hold;
 * the control's callbacks count the step and redraw, and the draw pass reads the new length back
 * through this object as its SettingSource. Only the final copy to the canvas knows the scale k_:
 * the picture itself stays in stimulus pixels.
 */
#include "web/jspsych/plugin_trial.h"

#include "form/form_definition.h"
#include "form/version_text.h"
#include "record/record_row.h"
#include "stimulus/draw_pass.h"
#include "settings/setting_words.h"
#include "web/json_text.h"
#include "web/scaled_pixels.h"

#include <algorithm>
#include <utility>

namespace ml::web {

namespace {

// jsonValue goes in unescaped, so callers pass text through jsonString first and numbers or null
// as they are.
std::string member(std::string_view name, const std::string& jsonValue)
{
    return jsonString(name) + ':' + jsonValue;
}

} // namespace

// hold_ is built on length_, so length_ must stay declared before it. The callbacks capture this,
// which is why the trial must stay at one address.
PluginTrial::PluginTrial(const PluginStimulus& stimulus, RepeatTimer& timer, PutPixels put)
    : stimulus_(stimulus)
    , put_(std::move(put))
    , picture_(definitionOf(ControlId::Image1).width, definitionOf(ControlId::Image1).height)
    , length_(std::to_string(stimulus.initialLength))
    , hold_(length_, timer)
{
    length_.setOnUserEdit([this](UserEdit edit) { (edit == UserEdit::StepUp ? stepsUp_ : stepsDown_) += 1; });
    length_.setOnChange([this] { draw(); });
}

void PluginTrial::start(int k)
{
    k_ = std::max(1, k);
    drawStimulus(*this, picture_);
    // The box is dropped because the whole image is put next, whatever the pass changed.
    picture_.bitmap().takeChangedBox();
    putBox({0, 0, picture_.bitmap().width() - 1, picture_.bitmap().height() - 1});
}

void PluginTrial::setPixelBlock(int k)
{
    // A scale below 1 is raised to 1. Nothing is redrawn, since the picture does not depend on k_.
    k_ = std::max(1, k);
    putBox({0, 0, picture_.bitmap().width() - 1, picture_.bitmap().height() - 1});
}

void PluginTrial::draw()
{
    drawStimulus(*this, picture_);
    // Only what the pass changed goes to the canvas, as in the window's page.
    const PixelBox box = picture_.bitmap().takeChangedBox();
    if (!box.isEmpty())
        putBox(box);
}

void PluginTrial::putBox(const PixelBox& box)
{
    // Box edges are inclusive, hence the + 1 in the sizes. Left 10 and right 19 at k_ = 2 become x
    // = 20 and width 20. The pixels handed to put_ lie in rgba_, which the next put overwrites.
    scaledRgba(picture_.bitmap(), box, k_, rgba_);
    put_(rgba_.data(), box.left * k_, box.top * k_, (box.right - box.left + 1) * k_, (box.bottom - box.top + 1) * k_);
}

std::string PluginTrial::fieldText(Setting field) const
{
    return std::to_string(stimulus_.values[static_cast<std::size_t>(field)]);
}

std::string PluginTrial::dataJson(int screenWidth, int screenHeight, std::optional<Judgment> response) const
{
    using C = RecordColumn;
    const std::int32_t standard = stimulus_.values[static_cast<std::size_t>(Setting::ShaftLength)];
    const std::int32_t finalLength = length_.value();
    const bool judged = stimulus_.method != TrialMethod::Adjustment;
    std::string out = "{";
    // The figure type is written as its word and the drawn settings as numbers; other rows are
    // left out.
    for (const SettingRow& setting : settingRows()) {
        if (setting.id == Setting::FigureType)
            out += member(setting.column, jsonString(figureTypeWord(stimulus_.figureType))) + ',';
        else if (setting.drawOrder >= 0)
            out += member(setting.column, std::to_string(stimulus_.values[static_cast<std::size_t>(setting.id)])) + ',';
    }
    out += member(columnName(C::InitialLength), std::to_string(stimulus_.initialLength)) + ',';
    out += member(columnName(C::FinalLength), std::to_string(finalLength)) + ',';
    // A judgment has no series and no error of its own: its answer says how
    // the length looked, as in the record's judgment rows.
    const std::string_view series = judged ? "" : seriesWord(seriesOf(stimulus_.initialLength, standard));
    out += member(columnName(C::Series), jsonString(series)) + ',';
    // Widened to 64 bits before subtracting, because two 32-bit lengths can differ by more than 32
    // bits hold: 2147483647 minus -1 is 2147483648.
    out += member(columnName(C::ConstantError),
                  judged ? "null" : std::to_string(std::int64_t{finalLength} - standard)) + ',';
    out += member(columnName(C::StepsUp), std::to_string(stepsUp_)) + ',';
    out += member(columnName(C::StepsDown), std::to_string(stepsDown_)) + ',';
    out += member(columnName(C::DisplayScale), std::to_string(k_)) + ',';
    out += member(columnName(C::ScreenWidth), std::to_string(screenWidth)) + ',';
    out += member(columnName(C::ScreenHeight), std::to_string(screenHeight)) + ',';
    out += member(columnName(C::Version), jsonString(programVersion())) + ',';
    out += member(columnName(C::Build), jsonString("jspsych")) + ',';
    out += member(columnName(C::Method), jsonString(methodWord(stimulus_.method))) + ',';
    // A judgment's length appears here as well as under the initial length; an adjustment has
    // null.
    out += member(columnName(C::ComparisonLength), judged ? std::to_string(stimulus_.initialLength) : "null") + ',';
    out += member(columnName(C::Response), response ? jsonString(judgmentWord(*response)) : "null");
    return out + '}';
}

void PluginTrial::drawScratch(int n) const
{
    // A separate picture keeps the passes from touching picture_ and the changes it tracks for the
    // canvas.
    Picture scratch(picture_.bitmap().width(), picture_.bitmap().height());
    for (int i = 0; i < n; ++i)
        drawStimulus(*this, scratch);
}

} // namespace ml::web
