/*
 * Passes the requests of the window's logic on to the page's script and puts the stimulus on the
 * page. The image stays unscaled in picture_; each put takes one box of it, enlarges it k_ times
 * into rgba_ and hands the result over. Controls cross to the script as plain integers, and edit
 * texts and the figure type are read from the page at each call, with no copy kept here.
 */
#include "web/web_window.h"

#include "export/bmp_encoder.h"
#include "export/replace_file.h"
#include "export/save_failure.h"
#include "form/error_text.h"
#include "platform/rtl/exception.h"
#include "trial/trial_random.h"
#include "web/browser_timer.h"
#include "web/download_name.h"
#include "web/page_calls.h"
#include "web/page_codes.h"
#include "web/scaled_pixels.h"

#include <algorithm>

namespace ml::web {

WebWindow::WebWindow()
    : picture_(definitionOf(ControlId::Image1).width, definitionOf(ControlId::Image1).height)
    , logic_(*this, [] { return makeClockSeededRandom(); })
{
    LengthControl& length = logic_.lengthControl();
    length.setView([](const std::string& text) { page::showLength(text); });
    length.setRepeatTimer(std::make_unique<BrowserTimer>());
    // The callback holds a reference to the arrow, so the arrow must outlive it, but copies
    // direction, which ends with each pass of the loop.
    for (const StepDirection direction : {StepDirection::Up, StepDirection::Down}) {
        ArrowHold& arrow = length.arrow(direction);
        arrow.setOnLookChanged(
            [&arrow, direction] { page::showArrowLook(stepCode(direction), arrow.isSunken()); });
    }
}

void WebWindow::start()
{
    logic_.create();
}

void WebWindow::setPixelBlock(int k)
{
    // A factor of 0 or less becomes 1, so a put never has an empty or negative size.
    k_ = std::max(1, k);
    picture_.bitmap().takeChangedBox(); // the whole image goes out anyway
    // Box edges are inclusive, hence the - 1: a bitmap 200 wide spans 0 to 199.
    putBox({0, 0, picture_.bitmap().width() - 1, picture_.bitmap().height() - 1});
}

std::string WebWindow::editText(ControlId edit) const
{
    return page::editText(static_cast<int>(edit));
}

std::int32_t WebWindow::figureType() const
{
    return page::figureType();
}

void WebWindow::refreshImage()
{
    const PixelBox box = picture_.bitmap().takeChangedBox();
    if (!box.isEmpty())
        putBox(box);
}

void WebWindow::putBox(const PixelBox& box)
{
    scaledRgba(picture_.bitmap(), box, k_, rgba_);
    // Position and size both grow by k_: with k_ 3, a box from left 10 to right 14 goes to x 30,
    // 15 pixels wide.
    page::putPixels(rgba_.data(), box.left * k_, box.top * k_, (box.right - box.left + 1) * k_,
                    (box.bottom - box.top + 1) * k_);
}

void WebWindow::setFocus(ControlId control)
{
    page::setFocus(static_cast<int>(control));
}

void WebWindow::reportError(const std::string& message)
{
    page::showError(withClosingPeriod(message));
}

void WebWindow::setEditText(ControlId edit, const std::string& text)
{
    page::setEditText(static_cast<int>(edit), text);
}

void WebWindow::selectFigureType(std::int32_t index)
{
    page::selectFigureType(index);
}

void WebWindow::enableInput(ControlId control, bool enabled)
{
    page::enableInput(static_cast<int>(control), enabled);
}

void WebWindow::setLabelText(ControlId label, const std::string& text)
{
    page::setLabelText(static_cast<int>(label), text);
}

void WebWindow::showNotice(const std::string& message)
{
    page::showNotice(message);
}

void WebWindow::showParticipantLines(const std::string& instruction, const std::string& progress)
{
    page::showParticipantLines(instruction, progress);
}

void WebWindow::saveImage(const Bitmap& bitmap, const std::string& typedPath)
{
    const std::optional<std::string> name = downloadName(typedPath);
    const std::vector<std::uint8_t> bytes = encodeBmp24(bitmap);
    // A path that yields no name and a download the page refuses end in the same exception, worded
    // with the path as typed.
    if (!name || !page::download(bytes.data(), bytes.size(), *name))
        throw Exception(saveFailureMessage(ReplaceResult::CannotCreate, typedPath));
}

} // namespace ml::web
