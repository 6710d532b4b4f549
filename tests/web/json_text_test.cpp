/*
 * Pins the exact text the JSON writer builds through chained calls, from numbers at their limits
 * to nested keys and escapes.
 */
#include "web/json_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace ml::web {
namespace {

TEST(JsonText, NumbersOfEveryWidthAtTheirEnds)
{
    JsonText out;
    out << '[' << std::numeric_limits<std::int64_t>::min() << ',' << std::numeric_limits<std::uint64_t>::max()
        << ',' << std::numeric_limits<std::int32_t>::min() << ',' << std::size_t{0} << ',' << -1 << ']';
    EXPECT_EQ(out.take(), "[-9223372036854775808,18446744073709551615,-2147483648,0,-1]");
}

TEST(JsonText, KeysAreSeparatedExceptTheFirstOfAnObject)
{
    JsonText out;
    out << '{';
    out.field("a", "x\"y").key("b") << '{';
    // c is the first key of the inner object, so it takes no comma; d is written as raw text and
    // brings its own.
    out.key("c").literal(true) << "},\"d\":[";
    out.quoted("\n") << "]}";
    EXPECT_EQ(out.take(), R"({"a":"x\"y","b":{"c":true},"d":["\u000a"]})");
}

} // namespace
} // namespace ml::web
