#include "web/definition_json.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Where each "name" stands in the text, in the order given; -1 when absent.
std::vector<std::size_t> positions(const std::string& json, const std::vector<std::string>& names)
{
    std::vector<std::size_t> at;
    for (const std::string& name : names)
        at.push_back(json.find("\"name\":\"" + name + "\""));
    return at;
}

TEST(DefinitionJson, TabStopsComeFirstInTabOrderThenTheRestAndNoSaveDialog)
{
    const std::string json = ml::web::definitionJson();
    const std::vector<std::size_t> at = positions(
        json, {"BitBtn1", "Button1", "Edit1",   "Edit2",       "Edit5",  "Edit6",     "Edit7",   "Edit8",
               "Edit9",   "Edit10",  "Edit11",  "RadioGroup1", "Edit12", "SpinEdit1", "Button3", "Edit3",
               "Edit4",   "Edit13",  "Button2", "Image1",      "Label1", "Label33"});
    for (std::size_t i = 0; i < at.size(); ++i) {
        ASSERT_NE(at[i], std::string::npos) << i;
        if (i > 0)
            EXPECT_LT(at[i - 1], at[i]) << i;
    }
    EXPECT_EQ(json.find("SaveDialog1"), std::string::npos);
}

TEST(DefinitionJson, TextsAreEscapedAndFontsResolved)
{
    const std::string json = ml::web::definitionJson();
    EXPECT_NE(json.find(R"("text":"c:\\stimulus.bmp")"), std::string::npos);
    EXPECT_NE(json.find(R"("applicationTitle":"muller-lyer")"), std::string::npos);
    // The length control: red, its own height; a label in the window's font.
    EXPECT_NE(json.find(R"("name":"SpinEdit1","kind":"spinEdit","left":656,"top":456,"width":73,"height":37,)"
                        R"("tabIndex":13,"text":"150","items":[],"color":"#ff0000","fontHeight":-27,)"),
              std::string::npos);
    EXPECT_NE(json.find(R"("name":"Label2","kind":"label","left":344,"top":548,"width":45,"height":19,)"
                        R"("tabIndex":-1,"text":"pixels","items":[],"color":null,"fontHeight":-19})"),
              std::string::npos);
    EXPECT_NE(json.find(R"("items":["2つ上下に","ブレンターノ型"])"), std::string::npos);
}

// The page places the composite controls' parts where the desktop windows
// do: the length control's field and arrows, each radio item's box, round
// indicator and words; a plain control has no parts.
TEST(DefinitionJson, CompositeControlsCarryTheirPartsInClientPixels)
{
    const std::string json = ml::web::definitionJson();
    EXPECT_NE(json.find(R"("fontHeight":-27,"parts":{"field":{"left":656,"top":456,"width":58,"height":37},)"
                        R"("up":{"left":714,"top":456,"width":15,"height":18},)"
                        R"("down":{"left":714,"top":474,"width":15,"height":19}}})"),
              std::string::npos);
    EXPECT_NE(json.find(R"("parts":{"captionHeight":21,"items":[)"
                        R"({"box":{"left":480,"top":617,"width":145,"height":32},)"
                        R"("circle":{"left":480,"top":626,"width":13,"height":13},)"
                        R"("words":{"left":497,"top":617,"width":128,"height":32}},)"
                        R"({"box":{"left":480,"top":649,"width":145,"height":32},)"
                        R"("circle":{"left":480,"top":658,"width":13,"height":13},)"
                        R"("words":{"left":497,"top":649,"width":128,"height":32}}]}})"),
              std::string::npos);
    EXPECT_NE(json.find(R"("tabIndex":-1,"text":"pixels","items":[],"color":null,"fontHeight":-19})"),
              std::string::npos);
}

// The page passes its events in with these codes, read from here: the arrow
// keys' and buttons' directions, the mouse on an arrow button, the length
// control's answer to typed text, and the participant screen's keys and what
// the logic asks for after one.
TEST(DefinitionJson, EndsWithTheCodesThePagePassesItsEventsWith)
{
    const std::string json = ml::web::definitionJson();
    const std::string codes = R"(,"codes":{"step":{"up":0,"down":1},"arrow":{"press":0,"move":1,"release":2,)"
                              R"("cancel":3},"typed":{"insert":0,"command":1,"refuse":2},)"
                              R"("participantKey":{"up":0,"down":1,"space":2,"enter":3,"escape":4},)"
                              R"("participantAction":{"none":0,"askToStop":1,"close":2}}})";
    ASSERT_GE(json.size(), codes.size());
    EXPECT_EQ(json.substr(json.size() - codes.size()), codes);
}

} // namespace
