#pragma once

#include <fstream>
#include <string>

namespace ml {

/// Opens a CSV file to read as it goes (a batch, a record file). Returns an
/// empty text, or why it cannot be read ("cannot read: No such file or
/// directory"); a folder, which would open and read as empty, is refused.
std::string openCsvFile(const std::string& path, std::ifstream& in);

} // namespace ml
