#pragma once

#include <string>
#include <string_view>

namespace ml::render {

/// The text the window definition gives a control when the window starts: an
/// edit's default ("150" for Edit1), the length control's start value, a
/// label's caption. Empty for a name the definition does not have.
std::string windowText(std::string_view controlName);

/// The figure type the window starts with (the radio group's first item).
int windowFigureType();

} // namespace ml::render
