/*
 * Wires the window's controls to its handlers and runs trials through them. Signals that run a
 * handler enter by fromQt and the boundary, while handlers call one another directly: FormCreate
 * and RadioGroup1Click go to Button2Click, which sets SpinEdit1 and ends in Button1Click, where
 * the picture is drawn. A changed SpinEdit1 also runs SpinEdit1Change, so one trial start can draw
 * twice.
 */
#include "app/main_window.h"

#include "app/close_keys.h"
#include "app/window_definition.h"
#include "app/window_font.h"
#include "export/save_stimulus.h"
#include "platform/rtl/text_to_int.h"
#include "platform/widgets/image_view.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/spin_edit.h"
#include "stimulus/draw_pass.h"
#include "trial/trial_random.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ml {

TForm1* Form1 = nullptr;

TForm1::TForm1(RandomSource seedRandom, ErrorReporter& reporter, QWidget* parent)
    : QWidget(parent)
    , seedRandom_(std::move(seedRandom))
    , boundary_(reporter)
{
    Form1 = this;
    setWindowTitle(QString::fromUtf8(kFormDefinition.caption));
    setFont(windowFont(-kFormDefinition.fontHeight));
    // move() places the outer frame; resize() sizes the client area.
    move(kFormDefinition.left, kFormDefinition.top);
    resize(kFormDefinition.clientWidth, kFormDefinition.clientHeight);

    buildControls(*this);
    connectEvents();

    // Comes last because FormCreate needs the controls built and SpinEdit1's signal connected.
    // Through fromQt, a std::exception from the first trial is reported and does not escape the
    // constructor.
    fromQt(&TForm1::FormCreate);
}

TForm1::~TForm1()
{
    // A window made later may have taken Form1 over; destroying the older one then leaves the
    // pointer alone.
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::connectEvents()
{
    connect(Button1, &QPushButton::clicked, this, [this] { fromQt(&TForm1::Button1Click); });
    connect(Button2, &QPushButton::clicked, this, [this] { fromQt(&TForm1::Button2Click); });
    connect(Button3, &QPushButton::clicked, this, [this] { fromQt(&TForm1::Button3Click); });
    connect(RadioGroup1, &RadioGroup::clicked, this, [this] { fromQt(&TForm1::RadioGroup1Click); });
    connect(SpinEdit1, &SpinEdit::changed, this, [this] { fromQt(&TForm1::SpinEdit1Change); });
    connect(BitBtn1, &QPushButton::clicked, this, &QWidget::close);

    auto* closeKeys = new CloseKeyFilter(*BitBtn1, this);
    for (QPushButton* button : {BitBtn1, Button1, Button2, Button3})
        button->installEventFilter(closeKeys);
    for (QRadioButton* item : RadioGroup1->items())
        item->installEventFilter(closeKeys);
}

void TForm1::fromQt(void (TForm1::*handler)())
{
    boundary_.enter([this, handler] { (this->*handler)(); });
}

void TForm1::Button1Click()
{
    // Counted before drawing, so a pass that throws counts too.
    ++drawPasses_;
    try {
        drawStimulus(settings_, Image1->picture());
    } catch (...) {
        Image1->update(); // the image was cleared before the failure
        throw;
    }
    Image1->update();
    SpinEdit1->setFocus();
}

void TForm1::RadioGroup1Click()
{
    Button2Click();
}

void TForm1::FormCreate()
{
    // Must precede Button2Click, which dereferences random_ without a check.
    random_ = seedRandom_();
    Button2Click();
}

void TForm1::SpinEdit1Change()
{
    Button1Click();
}

void TForm1::Button3Click()
{
    saveStimulus(Image1->picture().bitmap(), Edit3->text().toStdString());
    Button1->setFocus();
}

void TForm1::Button2Click()
{
    const QLineEdit* initialLength = random_->next() == 0 ? Edit4 : Edit13;
    const std::int32_t n = StrToInt(initialLength->text().toStdString());
    SpinEdit1->setValue(n);
    // The change signal has just run SpinEdit1Change; a failure there stops
    // this trial start here, as a direct call would.
    boundary_.rethrowPending();
    // Runs whether or not setValue signalled a change, so a trial that draws the same length again
    // still repaints.
    Button1Click();
}

} // namespace ml
