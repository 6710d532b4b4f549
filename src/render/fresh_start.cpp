#include "render/fresh_start.h"

#include "form/screenless_form.h"
#include "platform/rtl/exception.h"
#include "render/stimulus_texts.h"
#include "trial/trial_random.h"

#include <memory>

namespace ml::render {

namespace {

/// The first trial's coin. Which initial length it picks does not show in
/// the images: the length control is always typed into afterwards.
class FirstLengthCoin final : public TrialRandom {
public:
    int next() override { return 0; }
};

} // namespace

const Bitmap& FreshStartRenderer::render(const StimulusTexts& texts)
{
    ScreenlessForm form([] { return std::make_unique<FirstLengthCoin>(); });
    texts.typeInto(form);
    form.click(ControlId::Button1);
    if (!form.errors().empty())
        throw Exception(form.errors().front());
    image_ = form.image();
    return image_;
}

} // namespace ml::render
