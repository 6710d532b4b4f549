#pragma once

#include "form/key_hold.h"
#include "form/length_control.h"
#include "settings/setting_table.h"
#include "platform/canvas/picture.h"
#include "stimulus/setting_source.h"
#include "trial/trial_method.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ml {
class RepeatTimer;
}

namespace ml::web {

/// What a trial of the jsPsych trial type shows: the figure type and the
/// drawn settings as whole numbers, and the outward figure's start (a
/// judgment trial's length, which stays as it is).
struct PluginStimulus {
    std::int32_t figureType = 0;                 // kStackedPair or kBrentanoForm
    std::array<std::int32_t, kSettingCount> values{}; // by Setting; the drawn ones are read
    std::int32_t initialLength = 0;
    TrialMethod method = TrialMethod::Adjustment;
};

/// Where a trial puts its pixels: width × height device pixels of RGBA at
/// device pixel (x, y) of its canvas.
using PutPixels = std::function<void(const std::uint8_t* rgba, int x, int y, int width, int height)>;

/// One trial of the jsPsych trial type: the window's stimulus and length
/// control without the window. The outward figure starts at the initial
/// length; ↑/↓ step it as the window's length control does (wrapping at the
/// ends of the 32-bit range), held on the arrow buttons' beat; every change is
/// drawn at once by the same draw pass as the window's, each stimulus pixel k
/// × k device pixels.
class PluginTrial final : public SettingSource {
public:
    PluginTrial(const PluginStimulus& stimulus, RepeatTimer& timer, PutPixels put);
    PluginTrial(const PluginTrial&) = delete;
    PluginTrial& operator=(const PluginTrial&) = delete;

    /// Draws the first image and puts all of it.
    void start(int k);
    /// Device pixels per stimulus pixel (at least 1): puts the whole image again.
    void setPixelBlock(int k);
    void keyDown(StepDirection direction) { hold_.press(direction); }
    void keyUp(StepDirection direction) { hold_.release(direction); }
    /// Ends the trial's input: no step follows.
    void stopInput() { hold_.cancel(); }

    /// The trial's data as a JSON object, with the trial record's column
    /// names and meanings (the screen's size in device pixels given): a
    /// judgment trial's as the record's judgment rows, with its response.
    std::string dataJson(int screenWidth, int screenHeight, std::optional<Judgment> response = std::nullopt) const;

    /// n draw passes of the current image into a picture of their own; for
    /// the benchmark.
    void drawScratch(int n) const;

    // SettingSource
    std::int32_t outwardLength() const override { return length_.value(); }
    std::string fieldText(Setting field) const override;
    std::int32_t figureType() const override { return stimulus_.figureType; }

private:
    void draw();
    void putBox(const PixelBox& box);

    PluginStimulus stimulus_;
    PutPixels put_;
    Picture picture_;
    LengthControl length_;
    KeyHold hold_;
    int k_ = 1;
    std::int64_t stepsUp_ = 0;
    std::int64_t stepsDown_ = 0;
    std::vector<std::uint8_t> rgba_; // kept between puts: a step reuses its storage
};

} // namespace ml::web
