#pragma once

#include "record/record_row.h"

#include <string>

namespace ml::web {

/// A record row as a JSON object for the page's messages: each column's name
/// (as in the header row) with its cell as a string, in file order.
std::string recordRowJson(const RecordRow& row);

/// The record's columns as the page hands them to its script: the header's
/// names as a JSON array ("columns") and the header row itself ("csv").
std::string recordHeaderJson();

} // namespace ml::web
