#pragma once

#include "form/length_control.h"
#include "form/participant_screen.h"

#include <string>

namespace ml::web {

// The numbers the page's script and the entry points (web_entry.cpp) pass for
// an event's kind. They are defined here once: the page reads them from the
// definition it is built from (pageCodesJson), so neither side spells out a
// number of its own.

/// What the mouse did on one of the length control's arrow buttons.
enum class ArrowAction {
    Press,   // the left button went down on it
    Move,    // the pointer moved while it was held, over the button or not
    Release, // the left button came up, over the button or not
    Cancel,  // the hold ended without a step (the pointer lost, the page left)
};

/// The code of an arrow key or arrow button's direction.
constexpr int stepCode(StepDirection direction) noexcept
{
    return static_cast<int>(direction);
}

/// The direction a code stands for: anything but up's code is down.
constexpr StepDirection stepDirection(int code) noexcept
{
    return code == stepCode(StepDirection::Up) ? StepDirection::Up : StepDirection::Down;
}

/// The codes as a JSON object: {"step":{"up":…,"down":…}, "arrow":{"press":…,
/// "move":…,"release":…,"cancel":…}, "typed":{"insert":…,"command":…,
/// "refuse":…}, "participantKey":{"up":…,"down":…,"enter":…,"escape":…},
/// "participantAction":{"none":…,"askToStop":…,"close":…}} (typed: the length
/// control's answer to typed text, TypedText; the participant screen's keys
/// and what the logic asks for after one, ParticipantKey and
/// ParticipantAction).
std::string pageCodesJson();

} // namespace ml::web
