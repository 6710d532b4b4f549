/*
 * Puts a fixed Japanese prefix before the file name it receives.
 */
#include "form/recording_label.h"

namespace ml {

std::string recordingLabel(const std::string& fileName)
{
    return "試行を記録中: " + fileName;
}

} // namespace ml
