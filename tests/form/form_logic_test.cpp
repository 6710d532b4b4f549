/*
 * Runs FormLogic's handlers against the fake front end and compares the complete ordered log of
 * each event, backed by the draw pass count and by the image of a fresh draw. create() already
 * draws the first trial, so the tests empty the log with takeLog() before the event they look at.
 * Events that start a trial need their coin queued first. Edits written into ui.texts run nothing
 * by themselves; they count at the next handler that reads them.
 */
#include "fake_front_end.h"

#include "form/error_text.h"
#include "support/fresh_draw.h"
#include "support/manual_repeat_timer.h"
#include "support/same_image.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

// The handlers' order and failure semantics, without a toolkit: what each
// event does to the front end, in order, and where a failure stops it.
namespace ml {
namespace {

using namespace std::chrono_literals;
using test::drawOnNewPicture;
using test::sameImage;
using Log = std::vector<std::string>;

// What one successful draw pass logs. A pass that fails on a setting gets only as far as
// "refresh".
const Log kDrawn = {"refresh", "focus SpinEdit1"};

Log concat(std::initializer_list<Log> parts)
{
    // Empty parts add nothing, and {{"show 250"}, kDrawn, kDrawn} becomes five entries.
    Log all;
    for (const Log& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

class Handlers : public test::FormTest {
protected:
    const Bitmap& image() const { return ui.image.bitmap(); }
};

TEST_F(Handlers, CreationStartsTheFirstTrialDrawingOnTheChangeAndOnceMore)
{
    // Coin 0 takes Edit4's 50 and coin 1 takes Edit13's 250. Both differ from the 150 the length
    // control starts with, so the change draws once and the trial start draws again.
    for (const auto& [coin, length] : {std::pair{0, 50}, std::pair{1, 250}}) {
        SCOPED_TRACE(length);
        ui.log.clear();
        create({coin});
        EXPECT_EQ(takeLog(), concat({{"show " + std::to_string(length)}, kDrawn, kDrawn}));
        EXPECT_EQ(logic->lengthControl().value(), length);
        EXPECT_EQ(logic->drawPassCount(), 2);
        EXPECT_TRUE(sameImage(image(), drawOnNewPicture(length)));
        EXPECT_FALSE(logic->inside());
    }
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(Handlers, ATrialStartDrawsOnceWhenTheLengthStaysAndTwiceWhenItChanges)
{
    create({0});
    takeLog();
    // The steps build on each other: the length goes from 50 to 50, then to 250, then to 100, and
    // only a differing text gives the extra pass.
    const struct {
        int coin;
        const char* edit4;
        Log log;
    } steps[] = {
        // clang-format off
        {0, "50", kDrawn},
        {1, "50", concat({{"show 250"}, kDrawn, kDrawn})},
        {0, "100", concat({{"show 100"}, kDrawn, kDrawn})}, // an edited initial length counts at once
        // clang-format on
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.edit4);
        ui.texts[ControlId::Edit4] = s.edit4;
        queueCoins({s.coin});
        logic->run(&FormLogic::Button2Click);
        EXPECT_EQ(takeLog(), s.log);
    }
    EXPECT_EQ(logic->lengthControl().text(), "100");

    // A change of figure type starts a trial the same way.
    ui.type = 1;
    queueCoins({1});
    logic->run(&FormLogic::RadioGroup1Click);
    EXPECT_EQ(takeLog(), concat({{"show 250"}, kDrawn, kDrawn}));
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(250, 1)));
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(Handlers, AFailureStopsTheWholeChainAndIsReportedOnceAfterItUnwound)
{
    const char* const notInteger = "'abc' は整数ではありません";
    // The order of the cases matters: the third expects no length change because the second has
    // left 250 behind.
    const struct {
        const char* what;
        ControlId edit;
        int coin;
        Log log;
        int passes;
        const char* length; // afterwards
    } cases[] = {
        // The initial length is read before anything changes.
        // clang-format off
        {"bad initial length", ControlId::Edit4, 0, {}, 0, "50"},
        // The new length's change draws and fails: the trial start stops inside
        // the change, with the value set and the cleared image shown.
        {"bad setting, new length", ControlId::Edit11, 1, {"show 250", "refresh"}, 1, "250"},
        // Same length: no change; the trial start's own pass fails.
        {"bad setting, same length", ControlId::Edit11, 1, {"refresh"}, 1, "250"},
        // clang-format on
    };
    create({0});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ui.texts[c.edit] = "abc";
        takeLog();
        ui.errors.clear();
        // The count runs on over the life of the logic, so each case is judged by the difference.
        const int before = logic->drawPassCount();
        queueCoins({c.coin});
        logic->run(&FormLogic::Button2Click);
        EXPECT_EQ(takeLog(), concat({c.log, {std::string("error ") + notInteger}}));
        EXPECT_EQ(logic->drawPassCount() - before, c.passes);
        EXPECT_EQ(logic->lengthControl().text(), c.length);
        // The list is not cleared between cases, so it is compared with as many false entries as
        // it holds by now.
        EXPECT_EQ(ui.reportedInside, std::vector<bool>(ui.reportedInside.size(), false))
            << "reported only once no handler runs";
        // Back to the default, so that the next case fails at its own edit alone.
        ui.texts[c.edit] = std::string(defaultText(definitionOf(c.edit).name));
    }

    // The window goes on: the next event runs normally.
    queueCoins({0});
    logic->run(&FormLogic::Button2Click);
    EXPECT_EQ(takeLog(), concat({{"show 50"}, kDrawn, kDrawn}));
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(50)));
}

TEST_F(Handlers, AFailureOfAnyTypeIsReportedAndTheNextEventRuns)
{
    create({0});
    takeLog();
    // The fake throws an int here, which a handler for std::exception would not catch; the fixed
    // message stands in for the missing text.
    ui.throwingEdit = ControlId::Edit2;
    logic->run(&FormLogic::Button1Click);
    EXPECT_EQ(ui.errors, std::vector<std::string>{std::string(unknownFailureMessage())});
    // The logic must leave its running state on failure too, or it would still count as inside a
    // handler at the next event.
    EXPECT_FALSE(logic->inside());

    ui.throwingEdit.reset();
    takeLog();
    logic->run(&FormLogic::Button1Click);
    EXPECT_EQ(takeLog(), kDrawn);
    EXPECT_EQ(ui.errors.size(), 1u);
}

TEST_F(Handlers, EveryChangeOfTheLengthRedrawsOnceAndANonIntegerDrawsAtZero)
{
    create({0});
    takeLog();
    LengthControl& length = logic->lengthControl();

    length.step(StepDirection::Up);
    EXPECT_EQ(takeLog(), concat({{"show 51"}, kDrawn}));
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(51)));

    // The user's own edits are not shown back; the same text again is no change.
    for (const char* text : {"", "1", "12", "12"})
        length.textEdited(text);
    // Four edits give three passes, since the second "12" equals the text already there.
    EXPECT_EQ(takeLog(), concat({kDrawn, kDrawn, kDrawn}));
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(12)));

    // Unlike the settings in the edits, a length that is no integer is no error: it reads as zero.
    length.textEdited("abc");
    EXPECT_EQ(takeLog(), kDrawn);
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(0)));
    EXPECT_TRUE(ui.errors.empty());
}

TEST_F(Handlers, ABadSettingReachedByAKeyIsReportedOncePerKey)
{
    create({0});
    // The length itself stays valid, so both steps take effect, 50 to 49 to 48, and only the
    // drawing after them fails.
    ui.texts[ControlId::Edit9] = "x";
    takeLog();
    logic->lengthControl().step(StepDirection::Down);
    logic->lengthControl().step(StepDirection::Down);
    EXPECT_EQ(takeLog(),
              (Log{"show 49", "refresh", "error 'x' は整数ではありません", "show 48", "refresh",
                   "error 'x' は整数ではありません"}));
    EXPECT_TRUE(sameImage(image(), Bitmap(600, 400))) << "cleared before the failure";
}

TEST_F(Handlers, AHeldArrowWhoseStepFailsStopsRepeatingAtTheMessage)
{
    create({0});
    auto owned = std::make_unique<ManualRepeatTimer>();
    // Taken before the pointer is moved away; the length control owns the timer from then on.
    ManualRepeatTimer& timer = *owned;
    logic->lengthControl().setRepeatTimer(std::move(owned));
    ArrowHold& up = logic->lengthControl().arrow(StepDirection::Up);

    // The last character is the letter O, not a zero.
    ui.texts[ControlId::Edit10] = "5O";
    up.press();
    timer.advance(400ms);
    EXPECT_EQ(ui.errors, std::vector<std::string>{"'5O' は整数ではありません"});
    EXPECT_FALSE(up.isHeld());
    EXPECT_FALSE(timer.running());
    timer.advance(1000ms);
    up.release(true); // the release comes after the box: it adds nothing
    EXPECT_EQ(ui.errors.size(), 1u);
    EXPECT_EQ(logic->lengthControl().text(), "51");

    // With good settings a hold repeats as ever.
    ui.texts[ControlId::Edit10] = "50";
    up.press();
    timer.advance(600ms);
    up.release(true);
    // The whole hold, press and release included, makes three steps: 51 to 54.
    EXPECT_EQ(logic->lengthControl().text(), "54");
    EXPECT_TRUE(sameImage(image(), drawOnNewPicture(54)));
    EXPECT_EQ(ui.errors.size(), 1u);
}

TEST_F(Handlers, SavingWritesTheImageThenFocusesTheDrawButton)
{
    create({1});
    // The seed and the fixture's address go into the name to keep test runs side by side from
    // sharing a file.
    const std::filesystem::path file = std::filesystem::temp_directory_path()
        / ("ml_form_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_"
           + std::to_string(reinterpret_cast<std::uintptr_t>(this)) + ".bmp");
    ui.texts[ControlId::Edit3] = file.string();
    takeLog();
    logic->run(&FormLogic::Button3Click);
    EXPECT_EQ(takeLog(), Log{"focus Button1"});
    std::error_code error;
    // 600 by 400 pixels at three bytes make 720000, plus 54 bytes of headers. A row of 1800 bytes
    // is a multiple of four and needs no padding. With the error code passed in, a missing file
    // fails the comparison instead of throwing.
    EXPECT_EQ(std::filesystem::file_size(file, error), 720054u);
    std::filesystem::remove(file, error);

    ui.texts[ControlId::Edit3] = "/no such folder/x.bmp";
    logic->run(&FormLogic::Button3Click);
    // The failure comes before the focus moves, so the log holds the error alone.
    EXPECT_EQ(takeLog(), Log{"error ファイル /no such folder/x.bmp を作成できません"});
}

} // namespace
} // namespace ml
