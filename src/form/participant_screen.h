#pragma once

#include <cstdint>
#include <optional>

namespace ml {

class FormLogic;

/// The participant screen: the whole screen with the stimulus alone at one
/// image pixel per device pixel in its middle, and under it two lines (what
/// to do, and the progress); no field, no number that gives the answer away.
/// The front ends draw it; what goes where and what each key does is here,
/// so that every front end shows and answers the same.

/// Where the parts go on a screen of width × height device pixels.
struct ParticipantLayout {
    std::int32_t imageLeft = 0;
    std::int32_t imageTop = 0;
    std::int32_t instructionTop = 0; // the top of the instruction line's box
    std::int32_t progressTop = 0;    // the top of the progress line's box
    std::int32_t lineHeight = 0;     // each line's box, centred across the screen
};

/// The image in the middle of the screen (whole pixels; an odd pixel left
/// over goes to the right and bottom), the two lines under it with a gap of one line between
/// image and text. A screen too small for all of it keeps the image whole
/// from the top-left corner down, the lines after it. lineHeight is the
/// front end's text height in device pixels.
ParticipantLayout participantLayout(std::int32_t screenWidth, std::int32_t screenHeight, std::int32_t imageWidth,
                                    std::int32_t imageHeight, std::int32_t lineHeight) noexcept;

/// The keys the participant screen takes; any other does nothing.
enum class ParticipantKey { Up, Down, Space, Enter, Escape };

/// What a key asks for once the logic has taken it.
enum class ParticipantAction {
    None,
    AskToStop, // Esc while trials remain: ask kStopExperimentQuestion, close on yes
    Close,     // Esc after the end: close at once
};

/// Passes a key to the window's logic as the ordinary window would take it:
/// ↑ and ↓ to the length control (a step, or a judgment's answer), Space to
/// it as 「同じ」 (a judgment in three categories only), Enter to
/// 次の試行 (locked during a judgment). A key the system repeats while it is
/// held (repeat true) steps an adjustment on, but never answers a judgment a
/// second time: the answer's key may still be down when the next trial
/// starts.
ParticipantAction pressParticipantKey(FormLogic& logic, ParticipantKey key, bool repeat);

} // namespace ml
