/*
 * Checks the event table first as data, comparing handlerFor with a list kept here, then through
 * FormLogic::dispatch on a form with a fake front end, whose log and errors show what a dispatch
 * did. takeLog empties the log, so a check sees only what came after the previous call.
 */
#include "fake_front_end.h"

#include "form/event_bindings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// Which control's event runs which handler: the one table every front end
// dispatches through.
namespace ml {
namespace {

TEST(EventBindings, EachBoundEventRunsItsHandlerAndNoOtherEventHasOne)
{
    struct Bound {
        ControlId control;
        ControlEvent event;
        FormLogic::Handler handler;
    };
    // clang-format off
    const Bound bound[] = {
        {ControlId::Button1,     ControlEvent::Click,  &FormLogic::Button1Click},
        {ControlId::Button2,     ControlEvent::Click,  &FormLogic::Button2Click},
        {ControlId::Button3,     ControlEvent::Click,  &FormLogic::Button3Click},
        {ControlId::RadioGroup1, ControlEvent::Click,  &FormLogic::RadioGroup1Click},
        {ControlId::SpinEdit1,   ControlEvent::Change, &FormLogic::SpinEdit1Change},
    };
    // clang-format on
    for (const ControlDefinition& def : controlDefinitions()) {
        for (const ControlEvent event : {ControlEvent::Click, ControlEvent::Change}) {
            SCOPED_TRACE(std::string(def.name) + (event == ControlEvent::Click ? " click" : " change"));
            FormLogic::Handler expected = nullptr;
            // A pair not listed leaves expected null, so a handler bound to it by mistake fails as
            // well.
            for (const Bound& b : bound)
                if (b.control == def.id && b.event == event)
                    expected = b.handler;
            EXPECT_EQ(handlerFor(def.id, event), expected);
        }
    }
    // The loop asks only about controls in controlDefinitions; the size also catches a surplus
    // entry it cannot see, such as a duplicate.
    EXPECT_EQ(eventBindings().size(), std::size(bound));
}

class Dispatch : public test::FormTest { };

TEST_F(Dispatch, AClickRunsTheBoundHandlerAndAnUnboundEventNothing)
{
    create({0});
    // Drops what creation logged, or it would mix with the click's entries below.
    takeLog();
    logic->dispatch(ControlId::Button1, ControlEvent::Click);
    EXPECT_EQ(takeLog(), (std::vector<std::string>{"refresh", "focus SpinEdit1"}));
    EXPECT_EQ(logic->drawPassCount(), 3);

    for (const ControlId control : {ControlId::BitBtn1, ControlId::Edit1, ControlId::Image1}) {
        logic->dispatch(control, ControlEvent::Click);
        logic->dispatch(control, ControlEvent::Change);
    }
    EXPECT_TRUE(takeLog().empty());
    EXPECT_EQ(logic->drawPassCount(), 3);
}

TEST_F(Dispatch, AFailingHandlerIsReportedOnceAsTheOutermostEvent)
{
    create({0});
    // Text that is not a number makes the click's handler fail partway.
    ui.texts[ControlId::Edit10] = "abc";
    logic->dispatch(ControlId::Button1, ControlEvent::Click);
    ASSERT_EQ(ui.errors.size(), 1u);
    // One entry, false: the error was reported once, after the event had been left rather than
    // from within it.
    EXPECT_EQ(ui.reportedInside, std::vector<bool>{false});
    EXPECT_FALSE(logic->inside());
}

} // namespace
} // namespace ml
