#pragma once

#include <cstdint>
#include <string>

// The page's script, as the WebAssembly side calls it (page_calls.cpp); each
// call goes to the matching method of the script's window object
// (page/window.js). Texts are UTF-8; control ids are ControlId values.
namespace ml::web::page {

std::string editText(int control);
int figureType();
/// Puts width × height device pixels of RGBA at device pixel (x, y) of the canvas.
void putPixels(const std::uint8_t* rgba, int x, int y, int width, int height);
void setFocus(int control);
/// Shows the error box with this text, as it stands.
void showError(const std::string& message);
void showLength(const std::string& text);
/// An experiment's calls (FrontEnd): an edit's text and the selected figure
/// type set by the program, a control's input allowed or not, a label's text,
/// and the information box.
void setEditText(int control, const std::string& text);
void selectFigureType(int index);
void enableInput(int control, bool enabled);
void setLabelText(int control, const std::string& text);
void showNotice(const std::string& message);
/// The participant screen's two lines under the stimulus (FrontEnd::showParticipantLines).
void showParticipantLines(const std::string& instruction, const std::string& progress);
/// Shows the arrow button of a step code (page_codes.h) sunken or raised.
void showArrowLook(int direction, bool sunken);
/// Offers the bytes as a download under this name; false when the browser
/// refused to start it.
bool download(const std::uint8_t* bytes, std::size_t size, const std::string& name);

/// A finished trial's record row, as its CSV line and as a JSON object, for the
/// page's recording (page/record.js); false when the browser's storage refused
/// it (the page has posted it and holds it all the same).
bool keepRecordRow(const std::string& csvLine, const std::string& json);
/// The screen's size in device pixels: its CSS size times the device pixel ratio.
struct ScreenSize {
    int width = 0;
    int height = 0;
};
ScreenSize screenSize();

} // namespace ml::web::page
