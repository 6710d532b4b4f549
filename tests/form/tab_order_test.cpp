#include "form/tab_order.h"

#include <gtest/gtest.h>

#include <string>

namespace ml {
namespace {

// The order every front end makes its controls in: the tab stops by their
// tab index, then the rest in declared order, SaveDialog1 among them.
TEST(TabOrder, TabStopsByTabIndexThenTheRestInDeclaredOrder)
{
    std::string names;
    for (const ControlDefinition* definition : controlsInTabOrder())
        names += std::string(definition->name) + " ";
    EXPECT_EQ(names,
              "BitBtn1 Button1 Edit1 Edit2 Edit5 Edit6 Edit7 Edit8 Edit9 Edit10 Edit11 RadioGroup1 Edit12 "
              "SpinEdit1 Button3 Edit3 Edit4 Edit13 Button2 "
              "Image1 Label1 Label2 Label4 Label10 Label11 Label3 Label8 Label9 Label12 Label13 Label14 "
              "Label15 Label16 Label17 Label18 Label19 Label20 Label21 Label22 Label5 Label23 Label25 "
              "Label26 Label27 SaveDialog1 Label28 Label29 Label30 Label31 Label7 Label32 Label6 Label24 "
              "Label33 ");
}

} // namespace
} // namespace ml
