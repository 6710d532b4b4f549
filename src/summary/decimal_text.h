#pragma once

#include <string>

namespace ml::summary {

/// value with the given number of decimal places (0 to 9), rounded half away
/// from zero from its exact binary value in integers, so that every build
/// prints the same digits whatever its C library: 2.22178 → "2.2218",
/// −0.00004 → "0.0000" (no minus sign on a zero), 100 → "100.0000". "NA" for
/// NaN, infinities and magnitudes of 10¹⁵ or more.
std::string decimalText(double value, int places);

} // namespace ml::summary
