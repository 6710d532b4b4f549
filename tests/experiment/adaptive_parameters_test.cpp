// The adaptive methods' parameters as a conditions file will give them: each
// fault named by its column, with the window's message.
#include "experiment/adaptive_parameters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace ml {
namespace {

using enum AdaptiveMethod;
using Change = void (*)(AdaptiveParameters&);

// One row of the table: a method, one change to parameters that are otherwise usable, and the
// fault expected from it. The changes are lambdas without captures, which is what lets them
// convert to the plain function pointer Change.
struct ParametersCase {
    const char* name;
    AdaptiveMethod method;
    Change change;      // from a condition both methods can run
    const char* column; // nullptr: no fault
    // Left empty in the rows without a fault, where it is not compared.
    const char* message;
};

// clang-format off
const ParametersCase kParametersCases[] = {
    {"limits as given",              Limits,    [](AdaptiveParameters&) {},                        nullptr, ""},
    {"staircase as given",           Staircase, [](AdaptiveParameters&) {},                        nullptr, ""},
    {"three categories",             Limits,    [](AdaptiveParameters& p) { p.categories = 3; },  nullptr, ""},
    {"step 0",                       Limits,    [](AdaptiveParameters& p) { p.step = 0; },        "step", "'0' は 1 以上の整数ではありません"},
    {"a negative step",              Staircase, [](AdaptiveParameters& p) { p.step = -3; },       "step", "'-3' は 1 以上の整数ではありません"},
    {"four categories",              Limits,    [](AdaptiveParameters& p) { p.categories = 4; },  "categories",
     "'4' は判断の種類の数ではありません（2: 「長い」「短い」、3: 「長い」「同じ」「短い」）"},
    {"categories the staircase ignores", Staircase, [](AdaptiveParameters& p) { p.categories = 4; }, nullptr, ""},
    {"no reversals",                 Staircase, [](AdaptiveParameters& p) { p.reversals = 0; },   "reversals", "'0' は 1 以上の整数ではありません"},
    {"reversals the limits ignore",  Limits,    [](AdaptiveParameters& p) { p.reversals = 0; p.maxTrials = 0; }, nullptr, ""},
    {"every reversal discarded",     Staircase, [](AdaptiveParameters& p) { p.discard = 6; },     "discard",
     "'6' は反転の回数 '6' より少なくなければなりません（推定に使う反転が残らないため）"},
    {"a negative discard",           Staircase, [](AdaptiveParameters& p) { p.discard = -1; },    "discard", "'-1' は 0 以上の整数ではありません"},
    {"no trials",                    Staircase, [](AdaptiveParameters& p) { p.maxTrials = 0; },   "max-trials", "'0' は 1 以上の整数ではありません"},
    {"first start at the standard",  Limits,    [](AdaptiveParameters& p) { p.initialLength1 = 100; }, "initial-length-1",
     "初期値1 '100' は標準の長さ '100' より短くなければなりません（上昇系列の始まり）"},
    {"second start below it",        Staircase, [](AdaptiveParameters& p) { p.initialLength2 = 90; },  "initial-length-2",
     "初期値2 '90' は標準の長さ '100' より長くなければなりません（下降系列の始まり）"},
    {"starts exchanged",             Limits,    [](AdaptiveParameters& p) { p.initialLength1 = 150; p.initialLength2 = 50; }, "initial-length-1",
     "初期値1 '150' は標準の長さ '100' より短くなければなりません（上昇系列の始まり）"},
    {"the first fault is named",     Staircase, [](AdaptiveParameters& p) { p.step = 0; p.discard = 9; p.initialLength1 = 200; }, "step",
     "'0' は 1 以上の整数ではありません"},
};
// clang-format on

TEST(AdaptiveParameters, NamesTheFirstParameterARunCannotUse)
{
    // Each row starts from fresh parameters, so no change carries over into the next one.
    for (const ParametersCase& c : kParametersCases) {
        SCOPED_TRACE(c.name);
        AdaptiveParameters parameters;
        // These values suit both methods: 50 lies below the standard and 150 above it, and 2
        // discarded reversals are fewer than 6. The expected messages quote them, such as '100'
        // and '6', so changing one here means changing those texts. The 6 also makes a discard of
        // 6 the smallest one that is refused.
        parameters.standard = 100;
        parameters.initialLength1 = 50;
        parameters.initialLength2 = 150;
        parameters.step = 2;
        parameters.categories = 2;
        parameters.reversals = 6;
        parameters.discard = 2;
        parameters.maxTrials = 50;
        // Applied after the defaults are set, so that it overrides them; the rows that change
        // nothing check the defaults themselves.
        c.change(parameters);
        // Only one fault comes back even when several values are wrong. With step 0, discard 9 and
        // a first start of 200 it is the step, so the order of the checks is part of what is
        // tested.
        const std::optional<AdaptiveParameterFault> fault = checkAdaptiveParameters(c.method, parameters);
        if (c.column == nullptr) {
            // The message is streamed only when the expectation fails, and then the fault has a
            // value to read.
            EXPECT_FALSE(fault.has_value()) << fault->message;
            continue;
        }
        // Has to be an ASSERT: the lines below read through the optional, which is undefined when
        // it is empty.
        ASSERT_TRUE(fault.has_value());
        EXPECT_EQ(adaptiveParameterColumn(fault->parameter), c.column);
        EXPECT_EQ(fault->message, c.message);
    }
}

} // namespace
} // namespace ml
