// The radio group: which item is selected, and that each change of selection,
// by program, arrow key or click, reports exactly once.
#include "qt/widgets/radio_group.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace ml {
namespace {

class RadioGroupTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        group.resize(120, 90);
        group.setItems({"first", "second", "third"},
                       {QRect(8, 20, 104, 20), QRect(8, 40, 104, 20), QRect(8, 60, 104, 20)});
        group.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&group));
    }

    QRadioButton* item(int index) const { return group.items().at(index); }

    RadioGroup group;
};

TEST_F(RadioGroupTest, ItemIndexSelectsOneItemOrNone)
{
    EXPECT_EQ(group.itemIndex(), -1); // new items: none selected
    struct Case {
        int set;
        int selected;
        int events;
    };
    // clang-format off
    const Case cases[] = {
        { 1,  1, 1},
        { 1,  1, 0}, // already selected: nothing changes
        { 2,  2, 1},
        {-1, -1, 0}, // outside the items: none selected, no event
        { 3, -1, 0},
        { 0,  0, 1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setItemIndex(" << c.set << ")");
        QSignalSpy clicked(&group, &RadioGroup::clicked);
        group.setItemIndex(c.set);
        EXPECT_EQ(group.itemIndex(), c.selected);
        EXPECT_EQ(clicked.count(), c.events);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(item(i)->isChecked(), i == c.selected) << "item " << i;
    }
}

TEST_F(RadioGroupTest, ArrowKeysMoveFocusAndSelectionWrappingWithOneEventEach)
{
    struct Case {
        int from;
        Qt::Key key;
        int to;
    };
    // clang-format off
    const Case cases[] = {
        {0, Qt::Key_Down,  1},
        {1, Qt::Key_Right, 2},
        {2, Qt::Key_Down,  0}, // wraps past the last
        {0, Qt::Key_Up,    2}, // and before the first
        {2, Qt::Key_Left,  1},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "from item " << c.from << ", key " << c.key);
        group.setItemIndex(c.from);
        item(c.from)->setFocus();
        QSignalSpy clicked(&group, &RadioGroup::clicked);
        QTest::keyClick(item(c.from), c.key);
        EXPECT_EQ(group.itemIndex(), c.to);
        EXPECT_TRUE(item(c.to)->hasFocus());
        EXPECT_EQ(clicked.count(), 1);
    }
}

TEST_F(RadioGroupTest, ClickingAnItemSelectsItWithOneEventAndTheSelectedOneWithNone)
{
    struct Case {
        int clickedItem;
        int x; // in the item; 100: the empty end of its row, past the words
        int selected;
        int events;
    };
    // clang-format off
    const Case cases[] = {
        {2,   6, 2, 1}, // on the round indicator
        {2,   6, 2, 0}, // the selected item: nothing changes
        {0,   6, 0, 1},
        {1, 100, 1, 1}, // the whole row is the item's click area
        {1, 100, 1, 0},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "click on item " << c.clickedItem << " at " << c.x);
        QSignalSpy clicked(&group, &RadioGroup::clicked);
        QRadioButton* target = item(c.clickedItem);
        QTest::mouseClick(target, Qt::LeftButton, {}, QPoint(c.x, target->height() / 2));
        EXPECT_EQ(group.itemIndex(), c.selected);
        EXPECT_EQ(clicked.count(), c.events);
    }
}

TEST_F(RadioGroupTest, OnlyTheSelectedItemIsATabStop)
{
    // The first item while none is selected, then the selected one.
    for (const int selected : {-1, 2}) {
        SCOPED_TRACE(selected);
        group.setItemIndex(selected);
        const int stop = selected < 0 ? 0 : selected;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(item(i)->focusPolicy(), i == stop ? Qt::StrongFocus : Qt::ClickFocus) << "item " << i;
    }
}

} // namespace
} // namespace ml
