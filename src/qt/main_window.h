#pragma once

#include "form/form_logic.h"
#include "form/front_end.h"

#include <QWidget>

#include <array>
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

/// The main window on Qt: its fields are its controls, built from the window
/// definition table (form/form_definition.h); its handlers are those of the
/// shared FormLogic, to which it passes every event Qt delivers.
///
/// Creating the window runs FormCreate, so the first trial is drawn before the
/// window is first shown. A handler that throws stops where it is; the failure
/// is reported once it reaches the event Qt delivered (FormLogic::run).
class TForm1 : public QWidget, private FrontEnd {
    Q_OBJECT
    Q_DISABLE_COPY_MOVE(TForm1)
public:
    /// Makes the trial coin; FormCreate calls it once, which seeds it.
    using RandomSource = FormLogic::RandomSource;

    using QWidget::setFocus;

    /// reporter must outlive the window.
    TForm1(RandomSource seedRandom, ErrorReporter& reporter, QWidget* parent = nullptr);
    ~TForm1() override;

    // The handlers, called directly (a failure throws, as inside a chain);
    // each runs the FormLogic handler of its name, documented there.
    void Button1Click();
    void RadioGroup1Click();
    void FormCreate();
    void SpinEdit1Change();
    void Button3Click();
    void Button2Click();

    /// Draw passes started since creation, finished or not (for tests).
    int drawPassCount() const noexcept { return logic_.drawPassCount(); }
    /// The logic the window runs on (for tests).
    FormLogic& logic() noexcept { return logic_; }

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
    // FrontEnd
    std::string editText(ControlId edit) const override;
    std::int32_t figureType() const override;
    Picture& picture() override;
    void refreshImage() override;
    void setFocus(ControlId control) override;
    void reportError(const std::string& message) override;

    /// Creates every control of the definition table at its place and binds
    /// the fields; chains the tab order.
    void buildControls();
    void bindFields();
    void connectEvents();
    QWidget* control(ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }

    ErrorReporter& reporter_;
    FormLogic logic_;
    std::array<QWidget*, kControlCount> controls_{};
};

/// The one window of the run, from its creation to its destruction.
extern TForm1* Form1;

} // namespace ml
