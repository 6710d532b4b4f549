#pragma once

#include <QLineEdit>

#include <cstdint>

namespace ml {

/// The length control: an unbounded 32-bit integer edit stepped by ↑ and ↓.
/// (Minimal version; arrow buttons, key filtering and wrap-around follow.)
class SpinEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget* parent = nullptr);

    /// The text as an integer; a text that is not one reads as 0.
    std::int32_t value() const;
    /// Writes the value's decimal text; `changed` fires only if the text differs.
    void setValue(std::int32_t value);

signals:
    /// Every actual change of the text, by key, arrow button, typing or program.
    void changed();
};

} // namespace ml
