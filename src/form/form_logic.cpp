#include "form/form_logic.h"

#include "form/error_text.h"
#include "form/event_bindings.h"
#include "form/front_end.h"
#include "platform/canvas/picture.h"
#include "platform/rtl/text_to_int.h"
#include "record/trial_recorder.h"
#include "stimulus/draw_pass.h"
#include "trial/trial_random.h"

#include <exception>
#include <optional>
#include <string>
#include <utility>

namespace ml {
namespace {

struct DepthGuard {
    explicit DepthGuard(int& depth) noexcept
        : depth_(depth)
    {
        ++depth_;
    }
    ~DepthGuard() { --depth_; }
    DepthGuard(const DepthGuard&) = delete;
    DepthGuard& operator=(const DepthGuard&) = delete;
    int& depth_;
};

} // namespace

FormLogic::FormLogic(FrontEnd& frontEnd, RandomSource seedRandom)
    : frontEnd_(frontEnd)
    , seedRandom_(std::move(seedRandom))
    , length_(std::string(definitionOf(ControlId::SpinEdit1).text))
    , settings_(frontEnd, length_)
{
    length_.setOnChange([this] { dispatch(ControlId::SpinEdit1, ControlEvent::Change); });
}

FormLogic::~FormLogic() = default;

void FormLogic::create()
{
    run(&FormLogic::FormCreate);
}

void FormLogic::dispatch(ControlId control, ControlEvent event)
{
    if (const Handler handler = handlerFor(control, event))
        run(handler);
}

void FormLogic::run(Handler handler)
{
    if (depth_ > 0) {
        const DepthGuard guard(depth_);
        (this->*handler)();
        return;
    }

    std::string failure;
    bool failed = false;
    {
        const DepthGuard guard(depth_);
        try {
            (this->*handler)();
        } catch (const std::exception& e) {
            failure = e.what();
            failed = true;
        } catch (...) {
            failure = unknownFailureMessage();
            failed = true;
        }
    }
    if (!failed) {
        reportRecordFailure();
        return;
    }
    // A held arrow whose step failed must not step again behind the message,
    // nor bring up one message per tick.
    length_.cancelHolds();
    // Reported outside any handler: the error box runs its own event loop, and
    // whatever that delivers starts afresh.
    frontEnd_.reportError(failure);
    reportRecordFailure();
}

void FormLogic::attachRecorder(TrialRecorder& recorder)
{
    recorder_ = &recorder;
    length_.setOnUserEdit([this](UserEdit edit) {
        if (edit == UserEdit::Typed)
            recorder_->typed();
        else
            recorder_->stepped(edit == UserEdit::StepUp);
    });
}

void FormLogic::close()
{
    if (recorder_ == nullptr)
        return;
    recorder_->endRun(length_.value(), windowSettingsOf(frontEnd_));
    reportRecordFailure();
}

// A record file that cannot be written must not stop the experiment: its
// message comes after the event, like any failure, and only once.
void FormLogic::reportRecordFailure()
{
    if (recorder_ == nullptr)
        return;
    if (const std::optional<std::string> failure = recorder_->takeFailure())
        frontEnd_.reportError(*failure);
}

void FormLogic::Button1Click()
{
    ++drawPasses_;
    try {
        drawStimulus(settings_, frontEnd_.picture());
    } catch (...) {
        frontEnd_.refreshImage(); // the image was cleared before the failure
        if (recorder_ != nullptr)
            recorder_->drawPass(windowSettingsOf(frontEnd_), false);
        throw;
    }
    if (recorder_ != nullptr)
        recorder_->drawPass(windowSettingsOf(frontEnd_), true);
    frontEnd_.refreshImage();
    frontEnd_.setFocus(ControlId::SpinEdit1);
}

void FormLogic::RadioGroup1Click()
{
    figureTypeChanged_ = true;
    Button2Click();
}

void FormLogic::FormCreate()
{
    random_ = seedRandom_();
    Button2Click();
}

void FormLogic::SpinEdit1Change()
{
    Button1Click();
}

void FormLogic::Button3Click()
{
    frontEnd_.saveImage(frontEnd_.picture().bitmap(), frontEnd_.editText(ControlId::Edit3));
    frontEnd_.setFocus(ControlId::Button1);
}

void FormLogic::Button2Click()
{
    if (recorder_ != nullptr) {
        const TrialEnding ending
            = figureTypeChanged_ ? TrialEnding::FigureTypeChange : TrialEnding::NextTrial;
        recorder_->startTrial(ending, length_.value(), windowSettingsOf(frontEnd_));
    }
    figureTypeChanged_ = false;
    const ControlId initialLength = random_->next() == 0 ? ControlId::Edit4 : ControlId::Edit13;
    const std::int32_t n = StrToInt(frontEnd_.editText(initialLength));
    if (recorder_ != nullptr)
        recorder_->initialLength(n);
    length_.setValue(n); // a change runs SpinEdit1Change from inside
    Button1Click();
}

} // namespace ml
