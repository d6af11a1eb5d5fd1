// A guarded handler that runs for long over a window: the progress dialog, each way the user can
// cancel it, and the input that reaches the windows while a handler runs and after it.
#include "toolkit/GuardedHandler.h"
#include "support/WindowMessages.h"
#include "toolkit/Messages.h"
#include "toolkit/StringGrid.h"
#include "toolkit/WidgetSystemIO.h"
#include "support/MessageCatcher.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>

namespace {

// Gives null unless the active modal widget is a visible QProgressDialog. The cast also yields
// null when there is no modal widget or when it is of another kind, such as a message box.
QProgressDialog* shownProgressDialog()
{
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

// A window with one button, counting its clicks.
struct ClickableWindow {
    // The connection captures this, so the object must stay at one address while its button lives.
    ClickableWindow()
    {
        window.setObjectName("Form7");
        button = new QPushButton("Počítej", &window);
        button->setObjectName("Button3");
        (new QVBoxLayout(&window))->addWidget(button);
        QObject::connect(button, &QPushButton::clicked, [this] { ++clicks; });
        window.show();
    }
    QWidget window;
    // Owned by window, which deletes it as its child.
    QPushButton* button;
    int clicks = 0;
};

// Records the text a label shows each time it is painted.
class PaintWatcher : public QObject {
public:
    // The list is held by reference and appended to during paints, so it must outlive the watcher.
    PaintWatcher(QLabel* label, QStringList& painted) : label_(label), painted_(painted) { label->installEventFilter(this); }

protected:
    // Runs before the label handles the event, so it notes the text about to be drawn. Returning
    // false lets the paint go on.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == label_ && event->type() == QEvent::Paint)
            painted_ << label_->text();
        return false;
    }

private:
    QLabel* label_;
    QStringList& painted_;
};

// The handler and the user share one thread. The watch timer plays the user, and inside the loop
// its ticks can arrive only while io.progress runs, since msleep processes no events.
TEST(LongComputation, EveryWayOfCancellingEndsTheHandlerAtOnceWithItsMessage)
{
    const struct {
        const char* way;
        std::function<void(QProgressDialog*)> cancel;
    } cases[] = {
        {"Zrušit", [](QProgressDialog* dialog) {
             for (QPushButton* button : dialog->findChildren<QPushButton*>())
                 if (button->text() == "Zrušit")
                     QTest::mouseClick(button, Qt::LeftButton);
         }},
        {"Escape", [](QProgressDialog* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }},
        {"closing the dialog", [](QProgressDialog* dialog) { dialog->windowHandle()->close(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        ClickableWindow shown;
        WidgetSystemIO io(&shown.window);
        MessageCatcher catcher;
        QElapsedTimer started, cancelled;
        // Stays -1 if no dialog was ever seen, which then fails the check against 500 ms.
        qint64 dialogAfter = -1;
        int reported = 0;
        int reportedAtCancel = -1;
        QString label;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            QProgressDialog* dialog = shownProgressDialog();
            // A valid cancelled timer means the cancel was already sent, so each case cancels once
            // however often the timer ticks.
            if (!dialog || cancelled.isValid())
                return;
            dialogAfter = started.elapsed();
            label = dialog->labelText();
            // With the cancel sent during report 100, this holds 100. A handler ended by that call
            // leaves reported at 100 and one ended by the next call leaves 101; both pass, while
            // 102 fails.
            reportedAtCancel = reported;
            // Started before the cancel, so a tick that comes while the cancel is being carried
            // out already finds the guard set.
            cancelled.start();
            c.cancel(dialog);
        });
        watch.start(5);
        started.start();
        RunGuarded([&] {
            // Left alone, the loop sleeps at least 400 x 5 ms = 2 s, far beyond the 500 ms at
            // which the dialog may appear, and ends with reported at 400.
            for (; reported < 400; ++reported) {
                io.progress(kSojournStep, reported, 400);
                QThread::msleep(5);
            }
        });
        // Must hold before elapsed() is read below, because an invalid QElapsedTimer has no
        // defined elapsed time.
        ASSERT_TRUE(cancelled.isValid());
        // "At once" in work, not in time: the handler reports at most once more after the cancel.
        EXPECT_LE(reported, reportedAtCancel + 1);
        std::printf("[ measured ] %s: the handler ended %lld ms after the cancel\n", c.way,
                    static_cast<long long>(cancelled.elapsed()));
        EXPECT_GE(dialogAfter, 500);
        EXPECT_LT(reported, 400);
        EXPECT_EQ(label, kComputing + QLatin1Char('\n') + kSojournStep);
        EXPECT_EQ(catcher.texts(), QStringList{kCancelled});
        EXPECT_FALSE(catcher.boxes()[0].critical);
        EXPECT_EQ(shownProgressDialog(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    }
}

// The timer acts as the user while the box is open: it first clicks the button in the window
// behind, which must count nothing, then OK, which must close the box.
TEST(LongComputation, TheUserAnswersTheBoxesOfAHandlerButNothingElse)
{
    ClickableWindow shown;
    bool answeredByClick = false;
    QTimer user;
    QObject::connect(&user, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible())
            return;
        QTest::mouseClick(shown.button, Qt::LeftButton);
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        // A box that is hidden right after the click shows that the click reached it.
        answeredByClick = !box->isVisible();
        if (!answeredByClick)
            box->done(QMessageBox::Ok);  // so that a failure does not hang the test
    });
    user.start(5);
    RunGuarded([] { ShowMessage("Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!"); });
    EXPECT_TRUE(answeredByClick);
    EXPECT_EQ(shown.clicks, 0);
}

// Input sent during the handler must be dropped, not kept for later, while a click() made by the
// program itself still works.
TEST(LongComputation, AShortHandlerShowsNoDialogTakesNoInputAndLeavesTheProgramItsOwnActions)
{
    ClickableWindow shown;
    bool dialogShown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] { dialogShown = dialogShown || shownProgressDialog(); });
    // A zero interval ticks whenever the event loop has nothing else to do, so even a brief dialog
    // has a chance to be noticed.
    watch.start(0);
    WidgetSystemIO io(&shown.window);
    RunGuarded([&] {
        QTest::mouseClick(shown.button, Qt::LeftButton);
        QTest::keyClick(shown.button, Qt::Key_Space);
        shown.window.windowHandle()->close();
        for (int i = 0; i < 3; ++i)
            io.progress(kCurveStep, i, 3);
        // What the program does itself is no input.
        shown.button->click();
    });
    // Gives anything still queued its turn, so input that was merely postponed would show up in
    // the checks below.
    QCoreApplication::processEvents();
    // The one click is the program's own click(); the mouse, the space key and the close request
    // left no trace.
    EXPECT_EQ(shown.clicks, 1);
    EXPECT_TRUE(shown.window.isVisible());
    EXPECT_FALSE(dialogShown);

    // The same kinds of input work again once the handler has ended: the click counts and the
    // close hides the window.
    QTest::mouseClick(shown.button, Qt::LeftButton);
    EXPECT_EQ(shown.clicks, 2);
    shown.window.windowHandle()->close();
    EXPECT_FALSE(shown.window.isVisible());
}

// clicks and nestedRuns together tell the cases apart: clicks at 1 proves that the signal arrived
// during the outer handler, and nestedRuns at 0 that the inner body was skipped.
TEST(LongComputation, AHandlerThatCodeStartsWhileAnotherRunsDoesNotRun)
{
    ClickableWindow shown;
    WidgetSystemIO io(&shown.window);
    int nestedRuns = 0;
    QObject::connect(shown.button, &QPushButton::clicked, [&] { RunGuarded([&] { ++nestedRuns; }); });
    // Due after 50 ms, well inside the 150 ms of the outer handler, and delivered while it reports
    // progress.
    QTimer::singleShot(50, shown.button, &QPushButton::click);
    bool outerEnded = false;
    RunGuarded([&] {
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < 150) {
            io.progress(kCurveStep, 0, 1);
            QThread::msleep(5);
        }
        outerEnded = true;
    });
    EXPECT_TRUE(outerEnded);
    EXPECT_EQ(shown.clicks, 1);
    EXPECT_EQ(nestedRuns, 0);
    // With no handler running, the same connection does run its body.
    shown.button->click();
    EXPECT_EQ(nestedRuns, 1);
}

TEST(LongComputation, GridsFitTheirColumnsOnceALongHandlerHasEnded)
{
    QWidget window;
    auto* grid = new StringGrid(&window, "MTab", 3, 3, 1, false);
    window.show();
    WidgetSystemIO io(&window);
    const int before = grid->columnWidth(1);
    int during = -1;
    RunGuarded([&] {
        // Sixty digits are far wider than the column, so a fit made at any moment would change its
        // width.
        io.setCell("MTab", 1, 1, QString(60, QLatin1Char('8')));
        QElapsedTimer running;
        running.start();
        while (running.elapsed() < 100) {
            io.progress(kSojournStep, 0, 1);
            QThread::msleep(5);
        }
        // Read inside the handler, after 100 ms of progress reports, to show that the width was
        // left alone until the end.
        during = grid->columnWidth(1);
    });
    QCoreApplication::processEvents();
    EXPECT_EQ(during, before);
    EXPECT_GT(grid->columnWidth(1), before);
}

// A window keeps repainting after a long handler: what changed during the handler and what the
// user types after it are drawn, as after a quick one.
TEST(LongComputation, EveryWindowRepaintsWhatChangesAfterALongHandler)
{
    QWidget window;
    auto* label = new QLabel("0", &window);
    (new QVBoxLayout(&window))->addWidget(label);
    window.show();
    // Paints reach a window only once it is exposed, so without this wait the watcher could miss
    // them.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QStringList painted;
    PaintWatcher watcher(label, painted);
    RunGuarded([&] {
        label->setText("1");
        QThread::msleep(40);  // longer than a round of the event loop: the queue is emptied at the end
    });
    QCoreApplication::processEvents();
    // value() returns an empty string for an index out of range, so if nothing was painted the
    // check fails instead of reading past the list.
    EXPECT_EQ(painted.value(painted.size() - 1), QString("1"));
    label->setText("2");
    QCoreApplication::processEvents();
    EXPECT_EQ(painted.value(painted.size() - 1), QString("2"));
}

}  // namespace
