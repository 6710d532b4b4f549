/*
 * Builds a record file's name from a participant code and a time stamp.
 */
#include "record/record_name.h"

namespace ml {

std::string defaultRecordName(std::string_view participant, const WallTime& time)
{
    std::string name = "muller-lyer-";
    for (const char c : participant) {
        // Unsigned, so that UTF-8 bytes from 0x80 up are not below 0x20 and stay.
        const auto byte = static_cast<unsigned char>(c);
        const bool forbidden = byte < 0x20 || byte == 0x7F
            || std::string_view("/\\:*?\"<>|").find(c) != std::string_view::npos;
        name += forbidden ? '_' : c;
    }
    if (!participant.empty())
        name += '-';
    return name + fileTimeStamp(time) + ".csv";
}

} // namespace ml
