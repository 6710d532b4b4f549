/*
 * Shows the system's yes-or-no box with renamed buttons, using a hook on this thread that catches
 * the box's activation, relabels the buttons and removes itself.
 */
#include "win32/question_box.h"

#include "platform/win32/wide_text.h"
#include "win32/application_title.h"

namespace ml::win {
namespace {

HHOOK captionHook = nullptr;

// The box's buttons take the system's words; they are renamed as the box
// first activates, before it is painted.
LRESULT CALLBACK renameButtons(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HCBT_ACTIVATE) {
        const HWND box = reinterpret_cast<HWND>(wParam);
        ::SetDlgItemTextW(box, IDYES, L"はい");
        ::SetDlgItemTextW(box, IDNO, L"いいえ");
        // The handle is cleared here so that askYesNo() does not unhook a second time.
        const HHOOK hook = captionHook;
        captionHook = nullptr;
        ::UnhookWindowsHookEx(hook);
        return 0;
    }
    return ::CallNextHookEx(captionHook, code, wParam, lParam);
}

} // namespace

bool askYesNo(HWND owner, const std::string& question)
{
    static const std::wstring title = applicationTitle();
    captionHook = ::SetWindowsHookExW(WH_CBT, renameButtons, nullptr, ::GetCurrentThreadId());
    const int answer = ::MessageBoxW(owner, widen(question).c_str(), title.c_str(),
                                     MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
    // Still set when no window was activated, for instance because the box could not be created;
    // the answer is then 0, which counts as no.
    if (captionHook != nullptr) {
        ::UnhookWindowsHookEx(captionHook);
        captionHook = nullptr;
    }
    return answer == IDYES;
}

} // namespace ml::win
