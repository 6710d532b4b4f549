#include "form/error_text.h"

namespace ml {

std::string withClosingPeriod(std::string_view message)
{
    std::string shown(message);
    // Every byte of a non-ASCII UTF-8 character is 0x80 or more, and so is the
    // last UTF-16 code unit of that character: both sort after ".".
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > static_cast<unsigned char>('.'))
        shown += '.';
    return shown;
}

std::string_view unknownFailureMessage() noexcept
{
    return "予期しないエラーが発生しました";
}

} // namespace ml
