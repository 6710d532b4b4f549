#include "platform/widgets/spin_edit.h"

#include "platform/rtl/exception.h"
#include "platform/rtl/text_to_int.h"

namespace ml {

SpinEdit::SpinEdit(QWidget* parent) : QLineEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, &SpinEdit::changed);
}

std::int32_t SpinEdit::value() const
{
    try {
        return StrToInt(text().toStdString());
    } catch (const EConvertError&) {
        return 0;
    }
}

void SpinEdit::setValue(std::int32_t value)
{
    setText(QString::number(value));
}

} // namespace ml
