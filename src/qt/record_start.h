#pragma once

#include "run/record_session.h"

class QWidget;

namespace ml {

class ErrorReporter;

/// What a recorded run needs of the Qt front end (Linux): the documents
/// folder, and the error box of reporter (which must outlive the run).
RecordHost qtRecordHost(ErrorReporter& reporter);

/// The display facts of the screen window is on: the whole factor its image is
/// shown at and the screen's size in device pixels; defaults when it is on none.
/// oneToOne: the window shows the image at one pixel per device pixel (the
/// participant screen), whatever the screen's scale.
DisplayInfo screenDisplay(const QWidget& window, bool oneToOne = false);

} // namespace ml
