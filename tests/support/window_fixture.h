#pragma once

#include "qt/main_window.h"
#include "qt/widgets/error_box.h"
#include "support/qt_printers.h"
#include "support/queued_coin.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTest>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace ml::test {

/// Records what the window reports instead of showing a modal box.
class RecordingReporter final : public ErrorReporter {
public:
    void report(const QString& message) override { messages.append(message); }
    QStringList messages;
};

/// Whether the keyboard focus is on `control` or inside it (a compound
/// control focuses a child).
inline bool focusWithin(const QWidget* focus, const QWidget* control)
{
    return focus && (focus == control || control->isAncestorOf(focus));
}

/// A window built with a pinned coin and a recording reporter.
class WindowTest : public ::testing::Test {
protected:
    /// coins: the results of the coin flips, first trial first.
    void create(std::initializer_list<int> coins = {0})
    {
        coins_->assign(coins.begin(), coins.end());
        form = std::make_unique<TForm1>([results = coins_] { return std::make_unique<QueuedCoin>(results); },
                                        reporter);
    }

    /// Shows the window and makes it the active one, so that keys reach it.
    void showActive()
    {
        form->show();
        QApplication::setActiveWindow(form.get());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    }

    void queueCoins(std::initializer_list<int> coins) { coins_->insert(coins_->end(), coins); }

    /// The focus as the window keeps it (also while hidden).
    QWidget* focus() const { return form->focusWidget(); }

    RecordingReporter reporter;
    std::unique_ptr<TForm1> form;

private:
    std::shared_ptr<std::deque<int>> coins_ = std::make_shared<std::deque<int>>();
};

} // namespace ml::test
