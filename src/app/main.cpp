#include "app/main_window.h"
#include "platform/widgets/display_scale.h"
#include "platform/widgets/error_box.h"
#include "trial/trial_random.h"

#include <QApplication>

// Takes no arguments and reads no configuration: every run starts from the
// window definition. Closing the window ends the event loop, and the program
// with exit code 0.
int main(int argc, char* argv[])
{
    ml::useWholeDisplayScale();
    QApplication app(argc, argv);
    ml::MessageBoxReporter reporter;
    ml::TForm1 form(ml::makeClockSeededRandom, reporter);
    form.show();
    return QApplication::exec();
}
