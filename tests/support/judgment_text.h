#pragma once

#include "trial/trial_method.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ml {

/// Answers written one letter each: S 「短い」, E 「同じ」, L 「長い」.
inline std::vector<Judgment> answersOf(std::string_view letters)
{
    std::vector<Judgment> answers;
    for (const char letter : letters)
        answers.push_back(letter == 'S'       ? Judgment::Shorter
                              : letter == 'E' ? Judgment::Same
                                              : Judgment::Longer);
    return answers;
}

/// Lengths as one line: "100 102 104".
inline std::string lengthsText(const std::vector<std::int32_t>& lengths)
{
    std::string text;
    for (const std::int32_t length : lengths)
        text += (text.empty() ? "" : " ") + std::to_string(length);
    return text;
}

} // namespace ml
