#include "form/form_logic.h"

#include "form/error_text.h"
#include "form/event_bindings.h"
#include "form/front_end.h"
#include "platform/canvas/picture.h"
#include "platform/rtl/text_to_int.h"
#include "stimulus/draw_pass.h"
#include "trial/trial_random.h"

#include <exception>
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
    if (!failed)
        return;
    // A held arrow whose step failed must not step again behind the message,
    // nor bring up one message per tick.
    length_.cancelHolds();
    // Reported outside any handler: the error box runs its own event loop, and
    // whatever that delivers starts afresh.
    frontEnd_.reportError(failure);
}

void FormLogic::Button1Click()
{
    ++drawPasses_;
    try {
        drawStimulus(settings_, frontEnd_.picture());
    } catch (...) {
        frontEnd_.refreshImage(); // the image was cleared before the failure
        throw;
    }
    frontEnd_.refreshImage();
    frontEnd_.setFocus(ControlId::SpinEdit1);
}

void FormLogic::RadioGroup1Click()
{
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
    const ControlId initialLength = random_->next() == 0 ? ControlId::Edit4 : ControlId::Edit13;
    const std::int32_t n = StrToInt(frontEnd_.editText(initialLength));
    length_.setValue(n); // a change runs SpinEdit1Change from inside
    Button1Click();
}

} // namespace ml
