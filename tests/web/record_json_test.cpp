/*
 * Pins the JSON made from a record: an object for a row, and a header object that holds the column
 * names both as an array and as a CSV line. The row is compared whole, so a renamed, added or
 * moved column fails the test. The header is checked at its start, at the joint between its two
 * members and at its end.
 */
#include "web/record_json.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using ml::RecordColumn;

// The page posts each row as an object built from this text: every column
// by its header name, in file order, its cell a string exactly as in the file.
TEST(RecordJson, ARowIsAnObjectOfEveryColumnInFileOrderWithItsCellEscaped)
{
    // Cells left unset must come out as empty strings, neither dropped nor null.
    ml::RecordRow row;
    row[RecordColumn::Participant] = "P \"7\", \\ 山田";
    row[RecordColumn::Trial] = "12";
    // A Setting indexes the row as well as a RecordColumn does. The letter O makes this no number,
    // and the line break must come out escaped.
    row[ml::Setting::FinLength] = "5O\r\n";
    row[RecordColumn::ScreenHeight] = "2160";
    row[RecordColumn::Response] = "longer";
    EXPECT_EQ(
        ml::web::recordRowJson(row),
        R"({"participant":"P \"7\", \\ 山田","run_start":"","trial":"12","trial_start":"","trial_end":"",)"
        R"("version":"","build":"","figure_type":"","shaft_length":"","shaft_width":"","gap":"",)"
        R"("frame_gray":"","fill_gray":"","fin_gray":"","frame_width":"","fin_width":"",)"
        R"("fin_length":"5O\u000d\u000a","fin_angle":"","initial_length_1":"","initial_length_2":"",)"
        R"("initial_length":"","series":"","final_length":"","constant_error":"","duration_ms":"",)"
        R"("steps_up":"","steps_down":"","typed":"","ended_by":"","display_scale":"","screen_width":"",)"
        R"("screen_height":"2160","experiment":"","condition":"","repetition":"","seed":"","scheduled":"",)"
        R"("planned":"","method":"","comparison_length":"","response":"longer","track":"","reversal":"",)"
        R"("step":"","categories":"","reversals":"","max_trials":"","discard":""})");
}

TEST(RecordJson, TheHeaderGivesTheColumnsAndTheHeaderRow)
{
    const std::string json = ml::web::recordHeaderJson();
    EXPECT_TRUE(json.starts_with(R"({"columns":["participant","run_start","trial","trial_start",)")) << json;
    EXPECT_NE(json.find(R"("response","track","reversal","step","categories","reversals","max_trials","discard"],)"
                        R"("csv":"participant,run_start,)"),
              std::string::npos);
    // The CSV line ends with its own CR LF, which stands escaped inside the JSON string.
    EXPECT_TRUE(json.ends_with(R"(,response,track,reversal,step,categories,reversals,max_trials,discard\u000d\u000a"})")) << json;
}

} // namespace
