/*
 * Runs tables of command lines through parseProgramOptions and compares the options it returns. A
 * bad command line shows as text in the error field of the result, not as an exception, so each
 * case is a plain call and a comparison, with no state carried from one to the next. The first two
 * tests look at the remaining fields only when no error is expected, while the last one checks the
 * version flag whatever else is wrong with the line.
 */
#include "run/program_options.h"

#include <gtest/gtest.h>

namespace ml {
namespace {

// The word after --record is its file unless it starts with two dashes, so -x.csv is a file name,
// while --x.csv can be given only as --record=--x.csv. Options with a single dash, such as -style,
// are passed over, but a misspelt one with two dashes is an error. A participant's id may hold
// spaces and multi-byte UTF-8, but not control characters, including the two-byte one, nor bytes
// that are not valid UTF-8.
TEST(ProgramOptions, ReadsRecordWithOrWithoutFileAndTheParticipantInAnyOrder)
{
    // clang-format off
    const struct { std::vector<std::string> args; bool record; const char* file; const char* participant; bool error; } cases[] = {
        {{},                                                false, nullptr,      "",    false},
        {{"--record"},                                      true,  nullptr,      "",    false},
        {{"--record", "r.csv"},                             true,  "r.csv",      "",    false},
        {{"--record", "--participant", "P01"},              true,  nullptr,      "P01", false},
        {{"--participant", "P 01", "--record", "a b.csv"},  true,  "a b.csv",    "P 01", false},
        {{"--record", "-x.csv"},                            true,  "-x.csv",     "",    false},
        {{"--participant", "P01"},                          false, nullptr,      "P01", true},
        {{"--record", "--participant"},                     true,  nullptr,      "",    true},
        {{"--record", ""},                                  true,  "",           "",    true},
        {{"--record", "--record"},                          true,  nullptr,      "",    true},
        {{"-style", "fusion"},                              false, nullptr,      "",    false},
        {{"-reverse", "--record", "r.csv", "-style", "x"},  true,  "r.csv",      "",    false},
        {{"--record=out.csv", "--participant=P1"},          true,  "out.csv",    "P1",  false},
        {{"--record=--x.csv"},                              true,  "--x.csv",    "",    false},
        {{"--record="},                                     true,  "",           "",    true},
        {{"--recrod", "r.csv"},                             false, nullptr,      "",    true},
        {{"--record", "r.csv", "--partcipant=P1"},          true,  "r.csv",      "",    true},
        {{"--version=1"},                                   false, nullptr,      "",    true},
        {{"--participant", "--record", "r.csv"},            true,  "r.csv",      "",    true},
        {{"--record", "--participant", "P2", "p2.csv"},     true,  nullptr,      "P2",  true},
        {{"report.pdf", "--record"},                        true,  nullptr,      "",    false},
        {{"--record", "--participant", "P\t1"},            true,  nullptr,      "",    true},
        {{"--record", "--participant", "P\x1b[2J"},        true,  nullptr,      "",    true},
        {{"--record", "--participant", "P\n1"},            true,  nullptr,      "",    true},
        {{"--record", "--participant", "P\xc2\x85"},       true,  nullptr,      "",    true},
        {{"--record", "--participant", "P\xff" "1"},          true,  nullptr,      "",    true},
        {{"--record", "--participant", "\xe5\xb1\xb1\xe7\x94\xb0"}, true, nullptr, "\xe5\xb1\xb1\xe7\x94\xb0", false},
    };
    // clang-format on
    for (const auto& c : cases) {
        // The cases have no names, so the arguments themselves identify a failing one.
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ProgramOptions options = parseProgramOptions(c.args);
        // Only whether there is an error is compared here, not its wording; an unexpected message
        // is printed with the failure. For a case that expects an error the loop then moves on, so
        // the values in its other columns are not compared.
        EXPECT_EQ(options.error.empty(), !c.error) << options.error;
        if (c.error)
            continue;
        EXPECT_EQ(options.record, c.record);
        // The file is optional so that --record alone, which is valid, differs from --record with
        // a name. In the table nullptr stands for no file.
        EXPECT_EQ(options.file.has_value(), c.file != nullptr);
        // Guards the comparison, since a null pointer must not be compared with a string.
        if (c.file) {
            EXPECT_EQ(*options.file, c.file);
        }
        EXPECT_EQ(options.participant, c.participant);
    }
}

// Here the exact message is part of each case. A seed may be 0 to 4294967295, the whole range of
// 32 unsigned bits, so 4294967296 is refused, as are -1 and $10. The table holds seeds in 64 bits
// so that -1 can mean that none was given. Seed, order and full screen are refused without
// --experiment. Rows that leave out the last value expect a window that is not full screen.
TEST(ProgramOptions, ReadsAnExperimentWhichAlwaysRecords)
{
    // clang-format off
    const struct { std::vector<std::string> args; const char* experiment; const char* file; std::int64_t seed; bool fileOrder; const char* error; bool fullScreen = false; } cases[] = {
        {{"--experiment", "c.csv"},                                   "c.csv", nullptr, -1, false, ""},
        {{"--experiment=c.csv", "--seed=7", "--order=file"},          "c.csv", nullptr, 7,  true,  ""},
        {{"--seed", "4294967295", "--order", "random", "--experiment", "c.csv", "--record", "r.csv", "--participant", "P1"},
                                                                      "c.csv", "r.csv", 4294967295, false, ""},
        {{"--experiment", "c.csv", "--seed", "0"},                    "c.csv", nullptr, 0,  false, ""},
        {{"--experiment"},                                            nullptr, nullptr, -1, false, "--experiment needs a conditions file"},
        {{"--experiment", "--seed", "1"},                             nullptr, nullptr, -1, false, "--experiment needs a conditions file"},
        {{"--experiment="},                                           nullptr, nullptr, -1, false, "--experiment needs a conditions file"},
        {{"--experiment", "a.csv", "--experiment", "b.csv"},          nullptr, nullptr, -1, false, "--experiment given twice"},
        {{"--experiment", "c.csv", "--seed", "4294967296"},           nullptr, nullptr, -1, false, "--seed: '4294967296' is not a whole number 0 … 4294967295"},
        {{"--experiment", "c.csv", "--seed", "-1"},                   nullptr, nullptr, -1, false, "--seed: '-1' is not a whole number 0 … 4294967295"},
        {{"--experiment", "c.csv", "--seed", "$10"},                  nullptr, nullptr, -1, false, "--seed: '$10' is not a whole number 0 … 4294967295"},
        {{"--experiment", "c.csv", "--seed", "1", "--seed", "2"},     nullptr, nullptr, -1, false, "--seed given twice"},
        {{"--experiment", "c.csv", "--order", "shuffled"},            nullptr, nullptr, -1, false, "--order: 'shuffled' is neither random nor file"},
        {{"--seed", "5"},                                             nullptr, nullptr, -1, false, "--seed needs --experiment"},
        {{"--record", "--order", "file"},                             nullptr, nullptr, -1, false, "--order needs --experiment"},
        {{"--participant", "P1"},                                     nullptr, nullptr, -1, false, "--participant needs --record or --experiment"},
        {{"--full-screen", "--experiment", "c.csv"},                  "c.csv", nullptr, -1, false, "", true},
        {{"--experiment=c.csv", "--seed=3", "--full-screen"},         "c.csv", nullptr, 3,  false, "", true},
        {{"--full-screen"},                                           nullptr, nullptr, -1, false, "--full-screen needs --experiment"},
        {{"--record", "r.csv", "--full-screen"},                      nullptr, nullptr, -1, false, "--full-screen needs --experiment"},
        {{"--experiment", "c.csv", "--full-screen=yes"},              nullptr, nullptr, -1, false, "--full-screen takes no value"},
        {{"--experiment", "c.csv", "--full-screen", "--full-screen"}, nullptr, nullptr, -1, false, "--full-screen given twice"},
        {{"--experiment", "c.csv", "--fullscreen"},                   nullptr, nullptr, -1, false, "unknown option '--fullscreen'"},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ProgramOptions options = parseProgramOptions(c.args);
        EXPECT_EQ(options.error, c.error);
        // A case that expects an error ends here, which also keeps its null experiment out of the
        // comparisons below.
        if (*c.error != '\0')
            continue;
        // Holds even for the cases without --record: an experiment turns recording on by itself.
        EXPECT_TRUE(options.record);
        EXPECT_EQ(options.experiment.value_or(""), c.experiment);
        // Both sides turn a missing file into the same text, so one comparison covers a missing
        // file as well as a named one.
        EXPECT_EQ(options.file.value_or("(none)"), c.file ? c.file : "(none)");
        // Widened to 64 bits before the choice, so that the largest seed is not confused with the
        // -1 for no seed.
        EXPECT_EQ(options.seed ? std::int64_t{*options.seed} : -1, c.seed);
        EXPECT_EQ(options.fileOrder, c.fileOrder);
        EXPECT_EQ(options.fullScreen, c.fullScreen);
    }
}

// The flag is found before or after a mistake such as --record given twice, so an error does not
// stop the search. After --record it is not taken as a file name, but directly after --participant
// it stands in the place of the id and does not count. With a single dash it is not this option.
TEST(ProgramOptions, SeesVersionAnywhereButAsTheParticipantsId)
{
    // clang-format off
    const struct { std::vector<std::string> args; bool version; } cases[] = {
        {{"--version"},                                   true},
        {{"--record", "--version"},                       true},
        {{"--record", "r.csv", "--version"},              true},
        {{"--version", "--record", "--record"},           true},
        {{"--record", "--record", "--version"},           true},
        {{"--participant", "--version", "--record"},      false},
        {{"-version"},                                    false},
        {{"--record", "r.csv"},                           false},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        // The error field is deliberately not compared: several of these lines are faulty and must
        // still report the flag.
        EXPECT_EQ(parseProgramOptions(c.args).version, c.version);
    }
}

} // namespace
} // namespace ml
