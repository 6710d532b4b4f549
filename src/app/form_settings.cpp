/*
 * Answers the draw pass's questions from the live controls of a TForm1. Nothing is cached: each
 * call reads its control anew, and the edits' texts go out unparsed, so bad input only shows once
 * the caller converts it.
 */
#include "app/form_settings.h"

#include "app/main_window.h"
#include "platform/widgets/radio_group.h"
#include "platform/widgets/spin_edit.h"

#include <QLineEdit>

namespace ml {
namespace {

// The edits' numbers skip from Edit2 to Edit5, so each pairing is spelled out instead of computed
// from the enumerator.
const QLineEdit& editOf(const TForm1& form, SettingField field)
{
    // clang-format off
    switch (field) {
    case SettingField::ShaftLength:    return *form.Edit1;
    case SettingField::ShaftThickness: return *form.Edit2;
    case SettingField::FrameGray:      return *form.Edit5;
    case SettingField::FillGray:       return *form.Edit6;
    case SettingField::FrameWidth:     return *form.Edit7;
    case SettingField::FinWidth:       return *form.Edit8;
    case SettingField::FinGray:        return *form.Edit9;
    case SettingField::FinLength:      return *form.Edit10;
    case SettingField::FinAngle:       return *form.Edit11;
    case SettingField::StackGap:       return *form.Edit12;
    }
    // clang-format on
    return *form.Edit12; // not reached: every field has its edit
}

} // namespace

std::int32_t FormSettings::outwardLength() const
{
    return form_.SpinEdit1->value();
}

std::string FormSettings::fieldText(SettingField field) const
{
    return editOf(form_, field).text().toStdString();
}

std::int32_t FormSettings::figureType() const
{
    return form_.RadioGroup1->itemIndex();
}

} // namespace ml
