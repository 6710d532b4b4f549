/*
 * Carries calls from C++ to the page's script and brings its answers back. Each function in the
 * namespace wraps one EM_JS import, which can pass only numbers and pointers: texts cross as
 * zero-terminated UTF-8, flags as 0 or 1, and byte blocks as an address into the module's memory
 * with their size. Most calls end at Module.mlWindow, but record rows go to Module.mlRecording.
 */
#include "web/page_calls.h"

#include <emscripten.h>

#include <cstdlib>

// clang-format off
EM_JS(char*, mlPageEditText, (int control), {
    const text = Module.mlWindow.editText(control);
    const size = lengthBytesUTF8(text) + 1;
    const buffer = _malloc(size);
    stringToUTF8(text, buffer, size);
    return buffer;
});
EM_JS(int, mlPageFigureType, (), { return Module.mlWindow.figureType(); });
// subarray gives the script a view of the module's memory, not a copy. It must use the pixels
// before returning, as the caller may overwrite them and memory growth would detach the view.
EM_JS(void, mlPagePutPixels, (const std::uint8_t* rgba, int x, int y, int width, int height), {
    Module.mlWindow.putPixels(HEAPU8.subarray(rgba, rgba + width * height * 4), x, y, width, height);
});
EM_JS(void, mlPageSetFocus, (int control), { Module.mlWindow.setFocus(control); });
EM_JS(void, mlPageShowError, (const char* message), { Module.mlWindow.showError(UTF8ToString(message)); });
EM_JS(void, mlPageSetEditText, (int control, const char* text), {
    Module.mlWindow.setEditText(control, UTF8ToString(text));
});
EM_JS(void, mlPageSelectFigureType, (int index), { Module.mlWindow.selectFigureType(index); });
EM_JS(void, mlPageEnableInput, (int control, int enabled), { Module.mlWindow.enableInput(control, enabled !== 0); });
EM_JS(void, mlPageSetLabelText, (int control, const char* text), {
    Module.mlWindow.setLabelText(control, UTF8ToString(text));
});
EM_JS(void, mlPageShowNotice, (const char* message), { Module.mlWindow.showNotice(UTF8ToString(message)); });
EM_JS(void, mlPageShowParticipantLines, (const char* instruction, const char* progress), {
    Module.mlWindow.showParticipantLines(UTF8ToString(instruction), UTF8ToString(progress));
});
EM_JS(void, mlPageShowLength, (const char* text), { Module.mlWindow.showLength(UTF8ToString(text)); });
EM_JS(void, mlPageShowArrowLook, (int direction, int sunken), {
    Module.mlWindow.showArrowLook(direction, sunken !== 0);
});
// slice copies the bytes, unlike the view in mlPagePutPixels, so the page can keep them after the
// C++ buffer is gone.
EM_JS(int, mlPageDownload, (const std::uint8_t* bytes, int size, const char* name), {
    return Module.mlWindow.download(HEAPU8.slice(bytes, bytes + size), UTF8ToString(name)) ? 1 : 0;
});
EM_JS(int, mlPageKeepRecordRow, (const char* csvLine, const char* json), {
    return Module.mlRecording.keep(UTF8ToString(csvLine), UTF8ToString(json)) ? 1 : 0;
});
// A missing or zero ratio counts as 1. The product is rounded because it can be fractional: 1366
// at 1.25 is 1707.5 and gives 1708.
EM_JS(int, mlPageScreenSize, (int height), {
    return Math.round((height ? screen.height : screen.width) * (window.devicePixelRatio || 1));
});
// clang-format on

namespace ml::web::page {

std::string editText(int control)
{
    // The script allocates this buffer with _malloc, sized in UTF-8 bytes plus the final zero (3
    // for "é"), and ownership passes to this function.
    char* text = mlPageEditText(control);
    std::string result(text);
    // Freed only after result has its own copy; leaving this out would leak a buffer at each call.
    std::free(text);
    return result;
}

int figureType()
{
    return mlPageFigureType();
}

void putPixels(const std::uint8_t* rgba, int x, int y, int width, int height)
{
    mlPagePutPixels(rgba, x, y, width, height);
}

void setFocus(int control)
{
    mlPageSetFocus(control);
}

void showError(const std::string& message)
{
    // The pointer need only last for the call, since UTF8ToString makes a script string of it. A
    // zero byte inside the text would end it early.
    mlPageShowError(message.c_str());
}

void setEditText(int control, const std::string& text)
{
    mlPageSetEditText(control, text.c_str());
}

void selectFigureType(int index)
{
    mlPageSelectFigureType(index);
}

void enableInput(int control, bool enabled)
{
    mlPageEnableInput(control, enabled ? 1 : 0);
}

void setLabelText(int control, const std::string& text)
{
    mlPageSetLabelText(control, text.c_str());
}

void showNotice(const std::string& message)
{
    mlPageShowNotice(message.c_str());
}

void showParticipantLines(const std::string& instruction, const std::string& progress)
{
    mlPageShowParticipantLines(instruction.c_str(), progress.c_str());
}

void showLength(const std::string& text)
{
    mlPageShowLength(text.c_str());
}

void showArrowLook(int direction, bool sunken)
{
    mlPageShowArrowLook(direction, sunken ? 1 : 0);
}

bool download(const std::uint8_t* bytes, std::size_t size, const std::string& name)
{
    // The size travels along because the bytes may contain zeros and so cannot be ended by one.
    return mlPageDownload(bytes, static_cast<int>(size), name.c_str()) != 0;
}

bool keepRecordRow(const std::string& csvLine, const std::string& json)
{
    return mlPageKeepRecordRow(csvLine.c_str(), json.c_str()) != 0;
}

ScreenSize screenSize()
{
    // The argument picks the side: 0 the width, 1 the height.
    return {mlPageScreenSize(0), mlPageScreenSize(1)};
}

} // namespace ml::web::page
