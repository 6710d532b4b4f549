#pragma once

#include "app/form_settings.h"
#include "app/handler_boundary.h"

#include <QWidget>

#include <functional>
#include <memory>

class QFileDialog;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ml {

class ErrorReporter;
class ImageView;
class RadioGroup;
class SpinEdit;
class TrialRandom;

/// The main window: its fields are its controls, built from the window
/// definition (window_definition.cpp); its methods are its event handlers.
///
/// Creating the window runs FormCreate, so the first trial is drawn before the
/// window is first shown. A handler that throws stops where it is; the failure
/// is reported once it reaches the event Qt delivered (see HandlerBoundary).
class TForm1 : public QWidget {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)
public:
    /// Makes the trial coin; FormCreate calls it once, which seeds it.
    using RandomSource = std::function<std::unique_ptr<TrialRandom>()>;

    /// reporter must outlive the window.
    TForm1(RandomSource seedRandom, ErrorReporter& reporter, QWidget* parent = nullptr);
    ~TForm1() override;

    /// The draw pass: draws the stimulus from the controls' current contents,
    /// then gives the focus to SpinEdit1. A bad setting text throws after the
    /// image has been cleared, before the focus moves.
    void Button1Click();
    /// A different figure type has been selected: starts a trial.
    void RadioGroup1Click();
    /// Seeds the trial coin and starts the first trial.
    void FormCreate();
    /// The outward length has changed: redraws.
    void SpinEdit1Change();
    /// Saves the image to the path in Edit3, then gives the focus to Button1.
    void Button3Click();
    /// Starts a trial: puts Edit4's or Edit13's length, by the coin, into
    /// SpinEdit1 (whose change redraws) and draws once more.
    void Button2Click();

    /// Draw passes started since creation, finished or not (for tests).
    int drawPassCount() const noexcept { return drawPasses_; }

    // The controls, in declared order. The window owns them (Qt parent).
    ImageView* Image1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* Button1 = nullptr;
    QLineEdit* Edit1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* Edit2 = nullptr;
    QLabel* Label4 = nullptr;
    QLineEdit* Edit5 = nullptr;
    QLineEdit* Edit6 = nullptr;
    QLabel* Label10 = nullptr;
    QLabel* Label11 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label9 = nullptr;
    QLineEdit* Edit7 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label13 = nullptr;
    QLabel* Label14 = nullptr;
    QLineEdit* Edit8 = nullptr;
    QLabel* Label15 = nullptr;
    QLineEdit* Edit9 = nullptr;
    QLabel* Label16 = nullptr;
    QLabel* Label17 = nullptr;
    QLineEdit* Edit10 = nullptr;
    QLabel* Label18 = nullptr;
    QLabel* Label19 = nullptr;
    QLineEdit* Edit11 = nullptr;
    QLabel* Label20 = nullptr;
    QLabel* Label21 = nullptr;
    RadioGroup* RadioGroup1 = nullptr;
    QLineEdit* Edit12 = nullptr;
    QLabel* Label22 = nullptr;
    SpinEdit* SpinEdit1 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label23 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label26 = nullptr;
    QLabel* Label27 = nullptr;
    /// Placed but never opened: saving takes its path from Edit3 alone.
    QFileDialog* SaveDialog1 = nullptr;
    QPushButton* Button3 = nullptr;
    QLineEdit* Edit3 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLineEdit* Edit4 = nullptr;
    QLineEdit* Edit13 = nullptr;
    QLabel* Label30 = nullptr;
    QLabel* Label31 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label32 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label33 = nullptr;

private:
    /// Runs a handler for an event Qt delivered (see HandlerBoundary).
    void fromQt(void (TForm1::*handler)());
    void connectEvents();

    RandomSource seedRandom_;
    std::unique_ptr<TrialRandom> random_;
    HandlerBoundary boundary_;
    FormSettings settings_{*this};
    int drawPasses_ = 0;
};

/// The one window of the run, from its creation to its destruction.
extern TForm1* Form1;

} // namespace ml
