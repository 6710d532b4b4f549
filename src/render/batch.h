#pragma once

#include <string>

namespace ml::render {

class Console;

/// Renders one stimulus per row of the CSV file: a header row names the
/// columns (the option names without dashes, plus "output"), each later row
/// gives one image's settings and file. An empty cell keeps the window's
/// default; every row starts as after a fresh start. A bad row is reported by
/// its line and column and skipped; the others are still written. Returns
/// kWritten when every row was written, kInvalid when a row or the file itself
/// was bad, else kWriteFailed.
int runBatch(const std::string& csvPath, Console& console);

} // namespace ml::render
