#pragma once

#include "run/record_session.h"

#include <string>
#include <vector>

namespace ml::win {

/// The program's arguments after its name, UTF-8, from Windows' wide command line.
std::vector<std::string> commandArguments();

/// What a recorded run needs of the Windows front end: the user's Documents
/// folder and the error box.
RecordHost win32RecordHost();

} // namespace ml::win
