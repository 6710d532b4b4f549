#include "export/save_path.h"

namespace ml {

// Windows has drive letters, so every typed path, the default
// "c:\stimulus.bmp" included, is already a file-system path.
std::string fileSystemPath(const std::string& typed)
{
    return typed;
}

} // namespace ml
