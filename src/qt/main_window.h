#pragma once

#include "form/form_logic.h"
#include "form/front_end.h"

#include <QString>
#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLabel;
class QLineEdit;
class QPushButton;

namespace ml {

class ErrorReporter;
class ImageView;
class RadioGroup;
class SpinEdit;

/// The Qt class each kind of control is built as. SaveDialog1 is placed but
/// never opened, so it has no widget.
template <ControlKind kind> struct QtControl;
// clang-format off
template <> struct QtControl<ControlKind::Image>       { using type = ImageView; };
template <> struct QtControl<ControlKind::CloseButton> { using type = QPushButton; };
template <> struct QtControl<ControlKind::Button>      { using type = QPushButton; };
template <> struct QtControl<ControlKind::Edit>        { using type = QLineEdit; };
template <> struct QtControl<ControlKind::Label>       { using type = QLabel; };
template <> struct QtControl<ControlKind::RadioGroup>  { using type = RadioGroup; };
template <> struct QtControl<ControlKind::SpinEdit>    { using type = SpinEdit; };
// clang-format on

/// The main window on Qt: its controls are built from the window definition
/// table (form/form_definition.h) and found by their ids; its handlers are
/// those of the shared FormLogic, to which it passes every event Qt delivers.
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

    /// reporter (and the run's recorder and plan) must outlive the window.
    /// Without a recorder the window records nothing (FormLogic::attachRun).
    TForm1(RandomSource seedRandom, ErrorReporter& reporter, QWidget* parent = nullptr, const WindowRun& run = {});
    ~TForm1() override;

    /// The logic the window runs on: its handlers (Button1Click, …) and the
    /// length control's model.
    FormLogic& logic() noexcept { return logic_; }

    /// A control's widget by its id, as the class its kind is built as
    /// (QtControl): control<ControlId::Edit3>() is a QLineEdit*,
    /// control<ControlId::SpinEdit1>() a SpinEdit*. The window owns them.
    template <ControlId id> typename QtControl<definitionOf(id).kind>::type* control() const
    {
        return static_cast<typename QtControl<definitionOf(id).kind>::type*>(widget(id));
    }
    /// The same for an id known only at run time, as a plain widget; null for
    /// SaveDialog1, which shows nothing.
    QWidget* widget(ControlId id) const { return controls_[static_cast<std::size_t>(id)]; }

    /// The lines a participant screen shows under the stimulus, as the logic
    /// last gave them (instruction, progress); empty before an experiment.
    const QString& participantInstruction() const noexcept { return instruction_; }
    const QString& participantProgress() const noexcept { return progress_; }

signals:
    /// The picture has been drawn on: a view of it other than the window's
    /// own shows it anew.
    void imageRefreshed();
    /// The participant screen's two lines have changed.
    void participantLinesChanged();

private:
    // FrontEnd
    std::string editText(ControlId edit) const override;
    std::int32_t figureType() const override;
    Picture& picture() override;
    void refreshImage() override;
    void setFocus(ControlId control) override;
    void reportError(const std::string& message) override;
    void setEditText(ControlId edit, const std::string& text) override;
    void selectFigureType(std::int32_t index) override;
    void enableInput(ControlId control, bool enabled) override;
    void setLabelText(ControlId label, const std::string& text) override;
    void showNotice(const std::string& message) override;
    void showParticipantLines(const std::string& instruction, const std::string& progress) override;

    void connectEvents();

    ErrorReporter& reporter_;
    FormLogic logic_;
    std::array<QWidget*, kControlCount> controls_{};
    QString instruction_;
    QString progress_;
};

/// The one window of the run, from its creation to its destruction.
extern TForm1* Form1;

} // namespace ml
