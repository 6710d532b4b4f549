/*
 * Compares two bitmaps for GoogleTest, sizes first and then pixels row by row, and returns one
 * assertion result that carries the details to print.
 */
#pragma once

#include "platform/canvas/bitmap.h"

#include <gtest/gtest.h>

namespace ml::test {

/// Whole-image comparison: sizes and every pixel; names the first differing
/// pixels, so a stray pixel anywhere fails and says where.
inline ::testing::AssertionResult sameImage(const Bitmap& actual, const Bitmap& expected)
{
    // The loops below take their bounds from expected, so a size mismatch must return before
    // actual is read at those coordinates.
    if (actual.width() != expected.width() || actual.height() != expected.height())
        return ::testing::AssertionFailure() << "size is " << actual.width() << "x" << actual.height()
                                             << ", expected " << expected.width() << "x" << expected.height();
    int differences = 0;
    auto result = ::testing::AssertionSuccess();
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            if (actual.pixel(x, y) == expected.pixel(x, y))
                continue;
            // Only the first difference swaps the success for a failure; doing it again would drop
            // the text gathered so far.
            if (differences == 0)
                result = ::testing::AssertionFailure();
            // At most ten differences are listed, but counting goes on for the total.
            if (differences < 10)
                result << "(" << x << "," << y << ") is " << std::hex << actual.pixel(x, y) << " expected "
                       << expected.pixel(x, y) << std::dec << "; ";
            ++differences;
        }
    }
    if (differences > 0)
        result << differences << " pixels differ";
    return result;
}

} // namespace ml::test
