// The entry points of the jsPsych trial type's core (plugin.js calls them):
// one trial at a time, made by mlj_begin and ended by mlj_finish.

#include "form/form_definition.h"
#include "platform/rtl/text_to_int.h"
#include "settings/setting_words.h"
#include "trial/trial_random.h"
#include "web/browser_timer.h"
#include "web/jspsych/adaptive_run.h"
#include "web/jspsych/plugin_trial.h"
#include "web/json_text.h"

#include <emscripten.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// clang-format off
EM_JS(void, mljPutPixels, (const std::uint8_t* rgba, int x, int y, int width, int height), {
    Module.mljPutPixels(HEAPU8.subarray(rgba, rgba + width * height * 4), x, y, width, height);
});
// clang-format on

namespace {

using namespace ml;

// Declared before the trial, which holds on to it.
std::unique_ptr<web::BrowserTimer> timer;
std::unique_ptr<web::PluginTrial> trial;
// The adaptive timelines' runs, by the number mlj_adaptive_start gave; a
// page holds a few at most, for its life (left to it: no destructors).
std::array<web::AdaptiveRun*, 16> runs;
std::size_t runCount = 0;

std::int32_t defaultValue(Setting setting)
{
    return StrToInt(settingRow(setting).defaultText);
}

// The window's coin between its two initial lengths, seeded once from the clock.
TrialRandom& coin()
{
    static const std::unique_ptr<TrialRandom> random = makeClockSeededRandom();
    return *random;
}

StepDirection directionOf(int up)
{
    return up ? StepDirection::Up : StepDirection::Down;
}

} // namespace

extern "C" {

/// The window's defaults as JSON: {"figure_type": "stacked", "settings":
/// [[column, value], …] (the drawn settings in the table's order),
/// "initial_lengths": [first, second]}; valid for the page's life.
EMSCRIPTEN_KEEPALIVE const char* mlj_defaults()
{
    static const std::string json = [] {
        std::string out = "{\"figure_type\":" + web::jsonString(figureTypeWord(kDefaultFigureType)) + ",\"settings\":[";
        bool first = true;
        for (const SettingRow& setting : settingRows()) {
            if (setting.drawOrder < 0)
                continue;
            out += std::string(first ? "" : ",") + '[' + web::jsonString(setting.column) + ','
                + std::to_string(defaultValue(setting.id)) + ']';
            first = false;
        }
        return out + "],\"initial_lengths\":[" + std::to_string(defaultValue(Setting::InitialLength1)) + ','
            + std::to_string(defaultValue(Setting::InitialLength2)) + "]}";
    }();
    return json.c_str();
}

/// Starts a trial and draws it at k device pixels per stimulus pixel.
/// drawn: the drawn settings in mlj_defaults' order; initial: the outward
/// figure's start, or when !hasInitial one of the window's two initial
/// lengths chosen by its coin; method: the trial's TrialMethod (a judgment
/// unless 0, adjustment), initial a judgment's length. Returns 0, or -1 for
/// a figure type that is neither stacked nor brentano.
EMSCRIPTEN_KEEPALIVE int mlj_begin(const char* figureType, const std::int32_t* drawn, int hasInitial,
                                   std::int32_t initial, int k, int method)
{
    web::PluginStimulus stimulus;
    stimulus.method = static_cast<TrialMethod>(method);
    stimulus.figureType = figureTypeNamed(figureType);
    if (stimulus.figureType < 0)
        return -1;
    std::size_t n = 0;
    for (const SettingRow& setting : settingRows())
        if (setting.drawOrder >= 0)
            stimulus.values[static_cast<std::size_t>(setting.id)] = drawn[n++];
    stimulus.initialLength = hasInitial ? initial
        : defaultValue(coin().next() == 0 ? Setting::InitialLength1 : Setting::InitialLength2);
    trial.reset();
    timer = std::make_unique<web::BrowserTimer>();
    trial = std::make_unique<web::PluginTrial>(stimulus, *timer, [](const std::uint8_t* rgba, int x, int y, int w, int h) {
        mljPutPixels(rgba, x, y, w, h);
    });
    trial->start(k);
    return 0;
}

/// ↑ (up ≠ 0) or ↓ went down (down ≠ 0) or came up.
EMSCRIPTEN_KEEPALIVE void mlj_key(int up, int down)
{
    if (!trial)
        return;
    if (down)
        trial->keyDown(directionOf(up));
    else
        trial->keyUp(directionOf(up));
}

/// The page lost the keyboard: a held key is no longer held.
EMSCRIPTEN_KEEPALIVE void mlj_release_keys()
{
    if (trial)
        trial->stopInput();
}

EMSCRIPTEN_KEEPALIVE void mlj_set_pixel_block(int k)
{
    if (trial)
        trial->setPixelBlock(k);
}

/// Ends the trial: its data as JSON (PluginTrial::dataJson), valid until the
/// next call. response: a judgment's answer, 1 longer, 2 shorter, 3 same; 0 none.
EMSCRIPTEN_KEEPALIVE const char* mlj_finish(int screenWidth, int screenHeight, int response)
{
    static std::string data;
    if (!trial)
        return "";
    trial->stopInput();
    std::optional<Judgment> answer;
    if (response != 0)
        answer = static_cast<Judgment>(response - 1);
    data = trial->dataJson(screenWidth, screenHeight, answer);
    trial.reset();
    timer.reset();
    return data.c_str();
}

/// Starts the run of a limits (staircase = 0) or staircase timeline: count
/// conditions of eight numbers each (standard, initial-length-1,
/// initial-length-2, step, categories, reversals, discard, max-trials),
/// checked beforehand, repetitions, the seed. The run's number, or -1 when
/// the page has as many as it holds.
EMSCRIPTEN_KEEPALIVE int mlj_adaptive_start(int staircase, int count, const std::int32_t* values,
                                            std::int32_t repetitions, std::uint32_t seed)
{
    if (runCount == runs.size())
        return -1;
    std::vector<AdaptiveParameters> conditions(static_cast<std::size_t>(count));
    for (AdaptiveParameters& p : conditions) {
        p = {values[0], values[1], values[2], values[3], values[4], values[5], values[6], values[7]};
        values += 8;
    }
    runs[runCount] = new web::AdaptiveRun(staircase ? AdaptiveMethod::Staircase : AdaptiveMethod::Limits,
                                          std::move(conditions), repetitions, seed);
    return static_cast<int>(runCount++);
}

/// The run's next presentation: condition index, track, series (0
/// ascending, 1 descending), repetition, length; null once it has ended.
/// Valid until the next call.
EMSCRIPTEN_KEEPALIVE const std::int32_t* mlj_adaptive_current(int run)
{
    static std::int32_t out[5];
    const std::optional<web::AdaptivePresentation> shown = runs[static_cast<std::size_t>(run)]->current();
    if (!shown)
        return nullptr;
    out[0] = static_cast<std::int32_t>(shown->condition);
    out[1] = shown->track;
    out[2] = shown->series == Series::Ascending ? 0 : 1;
    out[3] = shown->repetition;
    out[4] = shown->length;
    return out;
}

/// Answers the run's presentation (response as mlj_finish's): 1 a reversal,
/// 0 not, -1 an answer it cannot take.
EMSCRIPTEN_KEEPALIVE int mlj_adaptive_answer(int run, int response)
{
    if (response < 1 || response > 3)
        return -1;
    const std::optional<bool> reversal = runs[static_cast<std::size_t>(run)]->answer(static_cast<Judgment>(response - 1));
    return reversal ? (*reversal ? 1 : 0) : -1;
}

/// For the benchmark: n draw passes of the running trial's image, nothing put
/// on the screen; milliseconds taken.
EMSCRIPTEN_KEEPALIVE double mlj_time_draw_passes(int n)
{
    const double start = emscripten_get_now();
    if (trial)
        trial->drawScratch(n);
    return emscripten_get_now() - start;
}

} // extern "C"
