#include "qt/main_window.h"
#include "qt/widgets/error_box.h"
#include "qt/widgets/screen_factors.h"
#include "trial/trial_random.h"

#include <QApplication>

// Takes no arguments and reads no configuration: every run starts from the
// window definition. Qt gets only the program's name, so that its own options
// (-style, -reverse, -qwindowgeometry, …) cannot change the window; its
// environment variables (QT_SCALE_FACTOR, …) still apply. Closing the window
// ends the event loop, and the program with exit code 0.
int main(int argc, char* argv[])
{
    static char fallbackName[] = "muller-lyer";
    char* qtArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int qtArgc = 1;
    ml::useWholeDisplayScale();
    QApplication app(qtArgc, qtArgv);
    ml::MessageBoxReporter reporter;
    ml::TForm1 form(ml::makeClockSeededRandom, reporter);
    form.show();
    return QApplication::exec();
}
