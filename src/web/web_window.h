#pragma once

#include "form/form_logic.h"
#include "form/front_end.h"
#include "platform/canvas/picture.h"

#include <cstdint>
#include <vector>

namespace ml::web {

/// The window as a page. The page's script builds the elements from the
/// definition table and passes their events in (web_entry.cpp); this is the
/// front end the window's logic talks to, each call handed to the script.
class WebWindow final : public FrontEnd {
public:
    /// Builds the logic with a clock-seeded coin; nothing runs until start().
    WebWindow();
    WebWindow(const WebWindow&) = delete;
    WebWindow& operator=(const WebWindow&) = delete;

    /// The creation event: the first trial, drawn before the page shows it.
    void start();
    FormLogic& logic() noexcept { return logic_; }

    /// Device pixels per stimulus pixel on each axis (at least 1); puts the
    /// whole image again, as the canvas's backing store has been remade.
    void setPixelBlock(int k);
    int pixelBlock() const noexcept { return k_; }

    std::string editText(ControlId edit) const override;
    std::int32_t figureType() const override;
    Picture& picture() override { return picture_; }
    void refreshImage() override;
    void setFocus(ControlId control) override;
    void reportError(const std::string& message) override;
    void setEditText(ControlId edit, const std::string& text) override;
    void selectFigureType(std::int32_t index) override;
    void enableInput(ControlId control, bool enabled) override;
    void setLabelText(ControlId label, const std::string& text) override;
    void showNotice(const std::string& message) override;
    void showParticipantLines(const std::string& instruction, const std::string& progress) override;
    /// Downloads the BMP bytes under the last component of the typed path.
    void saveImage(const Bitmap& bitmap, const std::string& typedPath) override;

private:
    void putBox(const PixelBox& box);

    Picture picture_;
    FormLogic logic_;
    int k_ = 1;
    std::vector<std::uint8_t> rgba_; // kept between puts: a step reuses its storage
};

} // namespace ml::web
