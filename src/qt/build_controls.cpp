#include "form/form_definition.h"
#include "platform/rtl/text_to_int.h"
#include "qt/main_window.h"
#include "qt/widgets/image_view.h"
#include "qt/widgets/radio_group.h"
#include "qt/widgets/spin_edit.h"
#include "qt/window_font.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <algorithm>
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
    case ControlKind::Edit:
        return new QLineEdit(text, form);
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
    QPalette palette = control.palette();
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        palette.setColor(role, QColor::fromRgb(static_cast<QRgb>(rgb)));
    control.setPalette(palette);
}

/// The widgets that take the focus for a control: a radio group's items
/// (Tab enters at the selected one), else the control itself.
std::vector<QWidget*> tabStops(QWidget* control)
{
    if (auto* group = qobject_cast<RadioGroup*>(control))
        return {group->items().begin(), group->items().end()};
    return {control};
}

template <class Widget> void bind(Widget*& field, QWidget* control)
{
    field = qobject_cast<Widget*>(control);
    Q_ASSERT(field);
}

} // namespace

void TForm1::buildControls()
{
    std::vector<std::pair<int, QWidget*>> tabbed;
    for (const ControlDefinition& def : controlDefinitions()) {
        QWidget* control = createControl(def, this);
        controls_[static_cast<std::size_t>(def.id)] = control;
        if (!control)
            continue;
        control->setObjectName(qt(def.name));
        control->setGeometry(def.left, def.top, def.width, def.height);
        applyFont(*control, def, font());
        applyColor(*control, def.color);
        if (auto* group = qobject_cast<RadioGroup*>(control)) {
            // The items share the group's final size and font.
            QStringList items;
            for (const std::string_view item : def.items)
                items.append(qt(item));
            group->setItems(items);
            group->setItemIndex(kInitialFigureType);
        }
        if (auto* label = qobject_cast<QLabel*>(control))
            label->adjustSize();
        if (def.tabIndex < 0)
            control->setFocusPolicy(Qt::NoFocus);
        else
            tabbed.emplace_back(def.tabIndex, control);
    }

    std::sort(tabbed.begin(), tabbed.end());
    QWidget* previous = nullptr;
    for (const auto& [tab, control] : tabbed) {
        for (QWidget* stop : tabStops(control)) {
            if (previous)
                QWidget::setTabOrder(previous, stop);
            previous = stop;
        }
    }
    bindFields();
}

void TForm1::bindFields()
{
    using C = ControlId;
    bind(Image1, control(C::Image1));
    bind(BitBtn1, control(C::BitBtn1));
    bind(Button1, control(C::Button1));
    bind(Button2, control(C::Button2));
    bind(Button3, control(C::Button3));
    bind(RadioGroup1, control(C::RadioGroup1));
    bind(SpinEdit1, control(C::SpinEdit1));
    // clang-format off
    const std::pair<QLineEdit**, C> edits[] = {
        {&Edit1, C::Edit1}, {&Edit2, C::Edit2}, {&Edit3, C::Edit3}, {&Edit4, C::Edit4}, {&Edit5, C::Edit5},
        {&Edit6, C::Edit6}, {&Edit7, C::Edit7}, {&Edit8, C::Edit8}, {&Edit9, C::Edit9}, {&Edit10, C::Edit10},
        {&Edit11, C::Edit11}, {&Edit12, C::Edit12}, {&Edit13, C::Edit13},
    };
    const std::pair<QLabel**, C> labels[] = {
        {&Label1, C::Label1}, {&Label2, C::Label2}, {&Label3, C::Label3}, {&Label4, C::Label4}, {&Label5, C::Label5},
        {&Label6, C::Label6}, {&Label7, C::Label7}, {&Label8, C::Label8}, {&Label9, C::Label9}, {&Label10, C::Label10},
        {&Label11, C::Label11}, {&Label12, C::Label12}, {&Label13, C::Label13}, {&Label14, C::Label14}, {&Label15, C::Label15},
        {&Label16, C::Label16}, {&Label17, C::Label17}, {&Label18, C::Label18}, {&Label19, C::Label19}, {&Label20, C::Label20},
        {&Label21, C::Label21}, {&Label22, C::Label22}, {&Label23, C::Label23}, {&Label24, C::Label24}, {&Label25, C::Label25},
        {&Label26, C::Label26}, {&Label27, C::Label27}, {&Label28, C::Label28}, {&Label29, C::Label29}, {&Label30, C::Label30},
        {&Label31, C::Label31}, {&Label32, C::Label32}, {&Label33, C::Label33},
    };
    // clang-format on
    for (const auto& [field, id] : edits)
        bind(*field, control(id));
    for (const auto& [field, id] : labels)
        bind(*field, control(id));
}

} // namespace ml
