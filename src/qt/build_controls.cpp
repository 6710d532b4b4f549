#include "qt/build_controls.h"

#include "form/control_parts.h"
#include "form/tab_order.h"
#include "platform/rtl/text_to_int.h"
#include "qt/widgets/image_view.h"
#include "qt/widgets/radio_group.h"
#include "qt/widgets/spin_edit.h"
#include "qt/window_font.h"

#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <vector>

namespace ml {
namespace {

QString qt(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// A widget of the row's kind with the row's text, or null for a control that
/// shows nothing.
QWidget* createControl(const ControlDefinition& def, QWidget* form)
{
    const QString text = qt(def.text);
    switch (def.kind) {
    case ControlKind::Image:
        return new ImageView(def.width, def.height, form);
    case ControlKind::CloseButton:
    case ControlKind::Button: {
        auto* button = new QPushButton(text, form);
        // Enter presses a button while it has the focus, and only then: there
        // is no default button, as the window is no dialog.
        button->setAutoDefault(true);
        if (def.kind == ControlKind::CloseButton)
            button->setIcon(form->style()->standardIcon(QStyle::SP_DialogCloseButton));
        return button;
    }
    case ControlKind::Edit: {
        // Given its text once built: a line edit built with it lays the text
        // out in the application's font first, shaping it for nothing, before
        // it takes the window's font.
        auto* edit = new QLineEdit(form);
        edit->setText(text);
        return edit;
    }
    case ControlKind::Label:
        return new QLabel(text, form);
    case ControlKind::RadioGroup: {
        auto* group = new RadioGroup(form);
        group->setTitle(text);
        return group;
    }
    case ControlKind::SpinEdit: {
        auto* spin = new SpinEdit(form);
        spin->setValue(StrToInt(def.text));
        return spin;
    }
    case ControlKind::SaveDialog:
        break; // never opened: nothing to build
    }
    return nullptr;
}

void applyFont(QWidget& control, const ControlDefinition& def, const QFont& windowFont)
{
    if (def.fontHeight == 0)
        return;
    QFont font = windowFont;
    font.setPixelSize(-def.fontHeight);
    control.setFont(font);
}

void applyColor(QWidget& control, FontColor color)
{
    const std::int64_t rgb = fontColorRgb(color);
    if (rgb < 0)
        return;
    // Set for every text role: a label draws WindowText, an edit Text, a
    // button ButtonText; children of a compound control inherit the palette.
    // Only while the control takes input: a locked one (an experiment's
    // settings, the draw button) keeps the style's grey and looks locked.
    QPalette palette = control.palette();
    for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive})
        for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
            palette.setColor(group, role, QColor::fromRgb(static_cast<QRgb>(rgb)));
    control.setPalette(palette);
}

/// A part's box in its control's own coordinates.
QRect inside(const ControlDefinition& def, const PartBox& box)
{
    return {box.left - def.left, box.top - def.top, box.width, box.height};
}

/// The widgets that take the focus for a control: a radio group's items
/// (Tab enters at the selected one), else the control itself.
std::vector<QWidget*> tabStops(QWidget* control)
{
    if (auto* group = qobject_cast<RadioGroup*>(control))
        return {group->items().begin(), group->items().end()};
    return {control};
}

} // namespace

std::array<QWidget*, kControlCount> buildControls(QWidget& form)
{
    // A line edit lays its text out once as it is built, before it has a
    // widget's font: in the application's, whose engine the window would then
    // load and never draw with. Meanwhile the window's own stands in for it
    // (set on the application itself, not per widget class, so that the
    // classes' own fonts, an error box's, stay as the platform set them).
    const QFont applicationFont = QGuiApplication::font();
    QGuiApplication::setFont(form.font());
    std::array<QWidget*, kControlCount> controls{};
    for (const ControlDefinition& def : controlDefinitions()) {
        QWidget* control = createControl(def, &form);
        controls[static_cast<std::size_t>(def.id)] = control;
        if (!control)
            continue;
        control->setObjectName(qt(def.name));
        control->setGeometry(def.left, def.top, def.width, def.height);
        applyFont(*control, def, form.font());
        applyColor(*control, def.color);
        if (auto* group = qobject_cast<RadioGroup*>(control)) {
            QStringList items;
            QList<QRect> boxes;
            for (std::size_t i = 0; i < def.items.size(); ++i) {
                items.append(qt(def.items[i]));
                boxes.append(inside(def, radioItemParts(def, static_cast<int>(i)).box));
            }
            group->setItems(items, boxes);
            group->setItemIndex(kInitialFigureType);
        }
        if (auto* spin = qobject_cast<SpinEdit*>(control)) {
            const SpinEditParts parts = spinEditParts(def);
            spin->placeArrows(inside(def, parts.up), inside(def, parts.down));
        }
        if (auto* label = qobject_cast<QLabel*>(control))
            label->adjustSize();
        if (def.tabIndex < 0)
            control->setFocusPolicy(Qt::NoFocus);
    }

    QGuiApplication::setFont(applicationFont);

    QWidget* previous = nullptr;
    for (const ControlDefinition* def : controlsInTabOrder()) {
        if (def->tabIndex < 0)
            break; // the tab stops come first
        for (QWidget* stop : tabStops(controls[static_cast<std::size_t>(def->id)])) {
            if (previous)
                QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
    return controls;
}

} // namespace ml
