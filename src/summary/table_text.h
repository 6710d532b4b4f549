#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ml::summary {

/// Rows of cells as space-aligned columns, two spaces apart: the first
/// leftColumns to the left (the last column of a row never padded on its
/// right), numbers to the right of their columns. Every row has as many
/// cells as the first.
std::string alignedColumns(const std::vector<std::vector<std::string>>& rows, std::size_t leftColumns);

/// A participant ID as one word: quoted when it is empty or holds a space
/// or a quote, which a statistics package would otherwise split or lose.
std::string participantWord(const std::string& id);

/// A CSV cell: quoted when it holds a comma, quote or line break.
std::string csvCell(const std::string& text);

} // namespace ml::summary
