#include "form/screenless_form.h"

#include "support/fresh_draw.h"
#include "support/queued_coin.h"
#include "support/same_image.h"

#include <gtest/gtest.h>

#include <deque>
#include <memory>

// The window without a screen, driven as a user drives the window: what each
// step draws is what the window's logic draws for it.
namespace ml {
namespace {

using test::drawOnNewPicture;
using test::sameImage;

FormLogic::RandomSource coins(std::initializer_list<int> results)
{
    auto queue = std::make_shared<std::deque<int>>(results);
    return [queue] { return std::make_unique<test::QueuedCoin>(queue); };
}

TEST(ScreenlessForm, StartsWithTheFirstTrialDrawnAndTheFocusInTheLengthControl)
{
    for (const auto& [coin, length] : {std::pair{0, 50}, std::pair{1, 250}}) {
        SCOPED_TRACE(length);
        ScreenlessForm form(coins({coin}));
        EXPECT_EQ(form.logic().lengthControl().value(), length);
        EXPECT_EQ(form.logic().drawPassCount(), 2);
        EXPECT_TRUE(sameImage(form.image(), drawOnNewPicture(length)));
        EXPECT_EQ(form.focus(), ControlId::SpinEdit1);
        EXPECT_TRUE(form.errors().empty());
    }
}

TEST(ScreenlessForm, EachStepRunsTheHandlersTheWindowRunsForIt)
{
    ScreenlessForm form(coins({0, 1}));
    form.typeInto(ControlId::Edit4, "70"); // an edit runs nothing
    EXPECT_EQ(form.logic().drawPassCount(), 2);
    form.typeInto(ControlId::SpinEdit1, "120"); // the change redraws
    EXPECT_EQ(form.logic().drawPassCount(), 3);
    form.chooseFigureType(0); // already selected: nothing
    EXPECT_EQ(form.logic().drawPassCount(), 3);
    form.chooseFigureType(1); // a trial: Edit13's length, changed, then once more
    EXPECT_EQ(form.logic().lengthControl().value(), 250);
    EXPECT_EQ(form.logic().drawPassCount(), 5);
    EXPECT_TRUE(sameImage(form.image(), drawOnNewPicture(250, 1)));
    form.click(ControlId::BitBtn1); // closes a window; runs no handler
    form.click(ControlId::Button1);
    EXPECT_EQ(form.logic().drawPassCount(), 6);
    EXPECT_TRUE(form.errors().empty());
}

TEST(ScreenlessForm, AFailureIsKeptAsTheWindowWouldShowItAndTheNextStepRuns)
{
    ScreenlessForm form(coins({0}));
    form.typeInto(ControlId::Edit10, "abc");
    form.click(ControlId::Button1);
    ASSERT_EQ(form.errors(), std::vector<std::string>{"'abc' は整数ではありません"});
    form.typeInto(ControlId::Edit10, "50");
    form.click(ControlId::Button1);
    EXPECT_EQ(form.errors().size(), 1u);
    EXPECT_TRUE(sameImage(form.image(), drawOnNewPicture(50)));
}

} // namespace
} // namespace ml
