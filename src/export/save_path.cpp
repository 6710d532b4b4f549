#include "export/save_path.h"

#include "export/home_path.h"

namespace ml {

std::string fileSystemPath(const std::string& typed)
{
    // Only a drive path needs home: no look-up for any other.
    return startsWithDrive(typed) ? fileSystemPath(typed, homeFolder()) : typed;
}

} // namespace ml
