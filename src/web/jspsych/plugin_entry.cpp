// The entry points of the jsPsych trial type's core (plugin.js calls them):
// one trial at a time, made by mlj_begin and ended by mlj_finish.

#include "form/form_definition.h"
#include "platform/rtl/text_to_int.h"
#include "settings/setting_words.h"
#include "trial/trial_random.h"
#include "web/browser_timer.h"
#include "web/jspsych/plugin_trial.h"
#include "web/json_text.h"

#include <emscripten.h>

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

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
/// lengths chosen by its coin; judged: a judgment trial (the constant
/// method), initial its length. Returns 0, or -1 for a figure type that is
/// neither stacked nor brentano.
EMSCRIPTEN_KEEPALIVE int mlj_begin(const char* figureType, const std::int32_t* drawn, int hasInitial,
                                   std::int32_t initial, int k, int judged)
{
    web::PluginStimulus stimulus;
    stimulus.method = judged ? TrialMethod::Constant : TrialMethod::Adjustment;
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
/// next call. response: a judgment's answer, 1 longer, 2 shorter; 0 none.
EMSCRIPTEN_KEEPALIVE const char* mlj_finish(int screenWidth, int screenHeight, int response)
{
    static std::string data;
    if (!trial)
        return "";
    trial->stopInput();
    std::optional<Judgment> answer;
    if (response != 0)
        answer = response == 1 ? Judgment::Longer : Judgment::Shorter;
    data = trial->dataJson(screenWidth, screenHeight, answer);
    trial.reset();
    timer.reset();
    return data.c_str();
}

/// For the benchmark: n draw passes of the running trial's image, nothing put
/// on the screen; milliseconds taken.
EMSCRIPTEN_KEEPALIVE double mlj_time_draw_passes(int n)
{
    const auto start = std::chrono::steady_clock::now();
    if (trial)
        trial->drawScratch(n);
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

} // extern "C"
