#include "qt/main_window.h"

#include "form/event_bindings.h"
#include "form/form_definition.h"
#include "qt/build_controls.h"
#include "qt/close_keys.h"
#include "qt/widgets/error_box.h"
#include "qt/widgets/image_view.h"
#include "qt/widgets/radio_group.h"
#include "qt/widgets/spin_edit.h"
#include "qt/window_font.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace ml {

TForm1* Form1 = nullptr;

TForm1::TForm1(RandomSource seedRandom, ErrorReporter& reporter, QWidget* parent,
               const WindowRun& run)
    : QWidget(parent)
    , reporter_(reporter)
    , logic_(*this, std::move(seedRandom))
{
    Form1 = this;
    setWindowTitle(QString::fromUtf8(kFormDefinition.caption.data(),
                                     static_cast<qsizetype>(kFormDefinition.caption.size())));
    setFont(windowFont(-kFormDefinition.fontHeight));
    // move() places the outer frame; resize() sizes the client area.
    move(kFormDefinition.left, kFormDefinition.top);
    resize(kFormDefinition.clientWidth, kFormDefinition.clientHeight);

    controls_ = buildControls(*this);
    // The length control shows the logic's model, whose changes run
    // SpinEdit1Change directly.
    control<ControlId::SpinEdit1>()->attach(logic_.lengthControl());
    connectEvents();
    logic_.attachRun(run);

    logic_.create();
}

TForm1::~TForm1()
{
    // The controls outlive our members; the length control must let go of the
    // logic's model first.
    control<ControlId::SpinEdit1>()->detach();
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::connectEvents()
{
    // Clicks go to the logic, whose bindings say which handler, if any, runs;
    // the close button closes the window instead. C presses the close button
    // while the focus is on a button or a figure-type item (CloseKeyFilter).
    auto* closeKeys = new CloseKeyFilter(*control<ControlId::BitBtn1>(), this);
    for (const ControlDefinition& def : controlDefinitions()) {
        const auto click = [this, id = def.id] { logic_.dispatch(id, ControlEvent::Click); };
        QWidget* built = widget(def.id);
        if (auto* button = qobject_cast<QPushButton*>(built)) {
            if (def.kind == ControlKind::CloseButton)
                connect(button, &QPushButton::clicked, this, &QWidget::close);
            else
                connect(button, &QPushButton::clicked, this, click);
            button->installEventFilter(closeKeys);
        } else if (auto* group = qobject_cast<RadioGroup*>(built)) {
            connect(group, &RadioGroup::clicked, this, click);
            for (QRadioButton* item : group->items())
                item->installEventFilter(closeKeys);
        }
    }
}

std::string TForm1::editText(ControlId edit) const
{
    const auto* field = qobject_cast<const QLineEdit*>(widget(edit));
    return field ? field->text().toStdString() : std::string();
}

std::int32_t TForm1::figureType() const
{
    return control<ControlId::RadioGroup1>()->itemIndex();
}

Picture& TForm1::picture()
{
    return control<ControlId::Image1>()->picture();
}

void TForm1::refreshImage()
{
    control<ControlId::Image1>()->refresh();
    emit imageRefreshed();
}

void TForm1::setFocus(ControlId id)
{
    QWidget* target = widget(id);
    if (auto* group = qobject_cast<RadioGroup*>(target); group && group->itemIndex() >= 0)
        target = group->items().at(group->itemIndex());
    if (target)
        target->setFocus();
}

void TForm1::reportError(const std::string& message)
{
    reporter_.report(QString::fromStdString(message));
}

void TForm1::setEditText(ControlId edit, const std::string& text)
{
    // setText emits textChanged, not textEdited: no handler runs.
    if (auto* field = qobject_cast<QLineEdit*>(widget(edit)))
        field->setText(QString::fromStdString(text));
}

void TForm1::selectFigureType(std::int32_t index)
{
    // The group's click reaches the logic, which passes over a locked group.
    control<ControlId::RadioGroup1>()->setItemIndex(index);
}

void TForm1::enableInput(ControlId id, bool enabled)
{
    if (QWidget* target = widget(id))
        target->setEnabled(enabled);
}

void TForm1::setLabelText(ControlId label, const std::string& text)
{
    if (auto* shown = qobject_cast<QLabel*>(widget(label))) {
        shown->setText(QString::fromStdString(text));
        shown->adjustSize();
    }
}

void TForm1::showNotice(const std::string& message)
{
    reporter_.inform(QString::fromStdString(message));
}

void TForm1::showParticipantLines(const std::string& instruction, const std::string& progress)
{
    instruction_ = QString::fromStdString(instruction);
    progress_ = QString::fromStdString(progress);
    emit participantLinesChanged();
}

} // namespace ml
