/*
 * Computes where the image and two text lines go, and turns key presses into calls on the form
 * logic. Only Escape can return a request to the caller; the other keys act through the length
 * control or a button click.
 */
#include "form/participant_screen.h"

#include "form/event_bindings.h"
#include "form/form_logic.h"

#include <algorithm>

namespace ml {

ParticipantLayout participantLayout(std::int32_t screenWidth, std::int32_t screenHeight, std::int32_t imageWidth,
                                    std::int32_t imageHeight, std::int32_t lineHeight) noexcept
{
    ParticipantLayout layout;
    layout.lineHeight = std::max<std::int32_t>(lineHeight, 0);
    // An image larger than the screen would give a negative offset, which is raised to 0.
    layout.imageLeft = std::max<std::int32_t>((screenWidth - imageWidth) / 2, 0);
    layout.imageTop = std::max<std::int32_t>((screenHeight - imageHeight) / 2, 0);
    // On a 1920×1080 screen with an 800×600 image and 30-pixel lines, the instruction is at 240 +
    // 600 + 30 = 870 and the progress at 870 + 30 + 15 = 915.
    layout.instructionTop = layout.imageTop + imageHeight + layout.lineHeight;
    layout.progressTop = layout.instructionTop + layout.lineHeight + layout.lineHeight / 2;
    return layout;
}

ParticipantAction pressParticipantKey(FormLogic& logic, ParticipantKey key, bool repeat)
{
    switch (key) {
    case ParticipantKey::Up:
    case ParticipantKey::Down:
        if (logic.locked(ControlId::SpinEdit1) || (repeat && logic.trialMethod() != TrialMethod::Adjustment))
            return ParticipantAction::None;
        logic.lengthControl().step(key == ParticipantKey::Up ? StepDirection::Up : StepDirection::Down);
        return ParticipantAction::None;
    case ParticipantKey::Space:
        if (!repeat && !logic.locked(ControlId::SpinEdit1))
            logic.lengthControl().answerSame();
        return ParticipantAction::None;
    case ParticipantKey::Enter:
        // A held Enter clicks once, however long it stays down.
        if (!repeat)
            logic.dispatch(ControlId::Button2, ControlEvent::Click);
        return ParticipantAction::None;
    case ParticipantKey::Escape:
        if (repeat)
            return ParticipantAction::None;
        return logic.experimentEnded() ? ParticipantAction::Close : ParticipantAction::AskToStop;
    }
    return ParticipantAction::None;
}

} // namespace ml
