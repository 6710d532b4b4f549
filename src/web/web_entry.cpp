// The entry points the page's scripts call (page/*.js): one per kind of
// event, each passed on to the window's logic as the desktop front ends pass
// theirs. The page has one window, made by ml_start and kept to the end.

#include "form/event_bindings.h"
#include "form/experiment_mode.h"
#include "form/form_logic.h"
#include "form/form_settings.h"
#include "form/length_control.h"
#include "form/participant_screen.h"
#include "run/experiment_resume.h"
#include "stimulus/draw_pass.h"
#include "web/definition_json.h"
#include "web/experiment_start.h"
#include "web/page_codes.h"
#include "web/record_json.h"
#include "web/record_notices.h"
#include "web/web_recording.h"
#include "web/web_window.h"

#include <emscripten.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The recording outlives the window, whose logic feeds its recorder.
std::unique_ptr<ml::web::WebRecording> recording; // only with ?record in the page's address
std::unique_ptr<ml::web::WebWindow> window;
std::optional<ml::ExperimentPlan> experiment; // only with ?experiment in the page's address
std::size_t finishedTrials = 0;               // the experiment's trials a reload found finished
std::vector<ml::Judgment> answered;           // an adaptive experiment's answers before a reload

// An experiment that has ended takes no more steps: a key or an arrow the
// page still passes on changes nothing.
bool lengthLocked()
{
    return window->logic().locked(ml::ControlId::SpinEdit1);
}

} // namespace

extern "C" {

/// The definition table as JSON (definitionJson), valid for the page's life.
EMSCRIPTEN_KEEPALIVE const char* ml_definition()
{
    static const std::string json = ml::web::definitionJson();
    return json.c_str();
}

/// The record's columns (recordHeaderJson), valid for the page's life.
EMSCRIPTEN_KEEPALIVE const char* ml_record_header()
{
    static const std::string json = ml::web::recordHeaderJson();
    return json.c_str();
}

/// The page records its trials: called before ml_start, with the run to
/// continue after a reload (an empty name: a new run, never named
/// replacedRun). Returns the run as WebRecording::describe() gives it, valid
/// until the next call.
EMSCRIPTEN_KEEPALIVE const char* ml_record_start(const char* participant, const char* name,
                                                 const char* runStart, int trialsDone,
                                                 const char* replacedRun)
{
    recording = std::make_unique<ml::web::WebRecording>(participant, name, runStart, trialsDone, replacedRun,
                                                        [] { return window ? window->pixelBlock() : 1; });
    static std::string description;
    description = recording->describe();
    return description.c_str();
}

/// The error box's text for a participant= code that is not plain text
/// (size bytes of UTF-8, which may hold NUL), or an empty text; valid until
/// the next call.
EMSCRIPTEN_KEEPALIVE const char* ml_participant_fault(const char* participant, int size)
{
    static std::string message;
    message = ml::web::participantFault(std::string_view(participant, static_cast<std::size_t>(size)));
    return message.c_str();
}

/// The error box's text for an origin= that is no origin; valid until the
/// next call.
EMSCRIPTEN_KEEPALIVE const char* ml_record_origin_message(const char* origin)
{
    static std::string message;
    message = ml::web::refusedOriginMessage(origin);
    return message.c_str();
}

/// The error box's text for a new run instead of the one the tab had going
/// (otherTab: that run goes on in another tab; else the browser did not keep
/// all its rows); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ml_record_new_run_message(int otherTab, const char* previous,
                                                           const char* name)
{
    static std::string message;
    message = ml::web::newRunMessage(
        otherTab ? ml::web::NewRunReason::OtherTab : ml::web::NewRunReason::NotAllStored, previous, name);
    return message.c_str();
}

/// The page runs an experiment (?experiment=): the conditions file's bytes as
/// fetched, its address, and the address's seed and order (empty: not
/// given). Returns an empty text when it can run (then call ml_start), else
/// the error box's text; valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ml_experiment_start(const char* bytes, int size, const char* address,
                                                     const char* seed, const char* order)
{
    ml::web::PageExperiment started = ml::web::pageExperiment(
        std::string_view(bytes, static_cast<std::size_t>(size)), address, seed, order);
    experiment = std::move(started.plan);
    static std::string fault;
    fault = std::move(started.fault);
    return fault.c_str();
}

/// The experiment's seed, which the page keeps with its run so that a reload
/// (whose address may give none) plans the same schedule.
EMSCRIPTEN_KEEPALIVE std::uint32_t ml_experiment_seed()
{
    return experiment ? experiment->seed : 0;
}

/// The run's rows kept in the browser (the record file's text, header
/// first), before ml_start: the experiment resumes after the trials of the
/// same participant, conditions, seed and plan finished before a reload, as
/// the desktop resumes a rerun into the same record file.
EMSCRIPTEN_KEEPALIVE void ml_experiment_resume(const char* participant, const char* csv)
{
    if (experiment) {
        finishedTrials = ml::finishedExperimentTrialsIn(csv, participant, *experiment);
        answered = ml::recordedAdaptiveAnswersIn(csv, participant, *experiment);
    }
}

/// The error box's text for an ?experiment= address the page does not fetch
/// (refused) or could not (reason); valid until the next call.
EMSCRIPTEN_KEEPALIVE const char* ml_experiment_unreadable(const char* address, int refused,
                                                          const char* reason)
{
    static std::string message;
    message = refused ? ml::web::refusedExperimentAddress(address)
                      : ml::web::unreadableExperiment(address, reason);
    return message.c_str();
}

/// The page's elements exist: creates the window, which draws the first trial.
EMSCRIPTEN_KEEPALIVE void ml_start(int pixelBlock)
{
    window = std::make_unique<ml::web::WebWindow>();
    window->setPixelBlock(pixelBlock);
    ml::WindowRun run;
    if (recording) {
        run.recorder = &recording->recorder();
        run.recordName = recording->name();
    }
    if (experiment) {
        run.plan = &*experiment;
        run.finishedTrials = finishedTrials;
        run.answered = answered;
    }
    window->logic().attachRun(run);
    window->start();
}

/// A control's click: a button pressed, or another figure type chosen.
EMSCRIPTEN_KEEPALIVE void ml_click(int control)
{
    window->logic().dispatch(static_cast<ml::ControlId>(control), ml::ControlEvent::Click);
}

/// ↑ or ↓ in the length control, by its step code (page_codes.h); repeat:
/// the keyboard repeats a held key (KeyboardEvent.repeat), which steps an
/// adjustment on but never answers a judgment again.
EMSCRIPTEN_KEEPALIVE void ml_length_step(int code, int repeat)
{
    const bool up = ml::web::stepDirection(code) == ml::StepDirection::Up;
    ml::pressParticipantKey(window->logic(), up ? ml::ParticipantKey::Up : ml::ParticipantKey::Down, repeat != 0);
}

/// Space in the length control: 「同じ」 in a judgment of three categories,
/// once per press (repeat as for ml_length_step). Whether it answered: if
/// not, the field treats Space as any other typed character.
EMSCRIPTEN_KEEPALIVE int ml_length_same(int repeat)
{
    if (!window->logic().lengthControl().takesSame())
        return 0;
    ml::pressParticipantKey(window->logic(), ml::ParticipantKey::Space, repeat != 0);
    return 1;
}

/// A key on the participant screen, by its code (page_codes.h): what the
/// page is to do after it, as the code of a ParticipantAction.
EMSCRIPTEN_KEEPALIVE int ml_participant_key(int key, int repeat)
{
    return static_cast<int>(
        ml::pressParticipantKey(window->logic(), static_cast<ml::ParticipantKey>(key), repeat != 0));
}

/// What the participant screen asks before it stops the experiment; valid
/// for the page's life.
EMSCRIPTEN_KEEPALIVE const char* ml_stop_question()
{
    static const std::string question(ml::kStopExperimentQuestion);
    return question.c_str();
}

/// Where the participant screen's parts go on a viewport of width × height
/// device pixels, the lines lineHeight high: imageLeft, imageTop,
/// instructionTop, progressTop, lineHeight (participantLayout), valid until
/// the next call.
EMSCRIPTEN_KEEPALIVE const std::int32_t* ml_participant_layout(int width, int height, int lineHeight)
{
    static std::int32_t parts[5];
    const ml::Bitmap& image = window->picture().bitmap();
    const ml::ParticipantLayout layout
        = ml::participantLayout(width, height, image.width(), image.height(), lineHeight);
    parts[0] = layout.imageLeft;
    parts[1] = layout.imageTop;
    parts[2] = layout.instructionTop;
    parts[3] = layout.progressTop;
    parts[4] = layout.lineHeight;
    return parts;
}

/// The user's edit left the length control's field with this text.
EMSCRIPTEN_KEEPALIVE void ml_length_edited(const char* text)
{
    if (lengthLocked())
        return;
    window->logic().lengthControl().textEdited(text);
}

/// What the length control does with typed text (UTF-16 code units), as the
/// code of its TypedText: insert, the field's own command, or refuse.
EMSCRIPTEN_KEEPALIVE int ml_length_typed(const char16_t* typed, int typedLength, const char16_t* separator,
                                         int separatorLength)
{
    const ml::TypedText kind
        = ml::classifyTyped(std::u16string_view(typed, static_cast<std::size_t>(typedLength)),
                            std::u16string_view(separator, static_cast<std::size_t>(separatorLength)));
    return static_cast<int>(kind);
}

/// The mouse on the arrow button of a step code: what it did, as the code of
/// an ArrowAction (page_codes.h), and whether it was over the button.
EMSCRIPTEN_KEEPALIVE void ml_arrow(int code, int action, int over)
{
    ml::ArrowHold& arrow = window->logic().lengthControl().arrow(ml::web::stepDirection(code));
    const auto kind = static_cast<ml::web::ArrowAction>(action);
    if (lengthLocked() && (kind == ml::web::ArrowAction::Press || kind == ml::web::ArrowAction::Move))
        return;
    switch (static_cast<ml::web::ArrowAction>(action)) {
    case ml::web::ArrowAction::Press:
        arrow.press();
        break;
    case ml::web::ArrowAction::Move:
        arrow.moveOver(over != 0);
        break;
    case ml::web::ArrowAction::Release:
        arrow.release(over != 0);
        break;
    default:
        arrow.cancel();
        break;
    }
}

/// The device pixel ratio changed the canvas's backing store.
EMSCRIPTEN_KEEPALIVE void ml_set_pixel_block(int k)
{
    window->setPixelBlock(k);
}

/// The window closed, or the page is going away: no tick of a held arrow may
/// follow, and a recorded trial ends as closed.
EMSCRIPTEN_KEEPALIVE void ml_close()
{
    if (!window)
        return; // the participant screen's start was never pressed: no trial ran
    window->logic().lengthControl().cancelHolds();
    window->logic().close();
}

/// For the page's benchmark: n draw passes from the window's current settings
/// into a picture of their own, nothing put on the screen; milliseconds taken.
EMSCRIPTEN_KEEPALIVE double ml_time_draw_passes(int n)
{
    ml::Picture scratch(window->picture().bitmap().width(), window->picture().bitmap().height());
    const ml::FormSettings settings(*window, window->logic().lengthControl());
    const double start = emscripten_get_now();
    for (int i = 0; i < n; ++i)
        ml::drawStimulus(settings, scratch);
    return emscripten_get_now() - start;
}

} // extern "C"
