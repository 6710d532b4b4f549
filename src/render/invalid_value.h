#pragma once

#include "platform/rtl/exception.h"

namespace ml::render {

/// A setting or command-line text the renderer cannot take; like a text that
/// is not an integer, it ends the program with status 2.
class InvalidValue : public Exception {
public:
    using Exception::Exception;
};

} // namespace ml::render
