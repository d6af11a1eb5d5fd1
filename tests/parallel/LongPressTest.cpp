// A press that computes for seconds: the progress dialog it shows after half a second, the
// windows that keep repainting, the input it holds off, and "Zrušit", which ends it as a failed
// check does and leaves the results written before it.
#include "ParallelFixture.h"

#include "numbers/NumberRules.h"
#include "numbers/ParallelWork.h"
#include "parallel/TForm3.h"
#include "support/WindowMessages.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <functional>
#include <map>
#include <string>

namespace {

constexpr int kKinds = 1000;
const char* const kResultGrids[] = {"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika"};
const char* const kButtons[] = {"Button1", "Button2", "Button3", "Button4"};

// Counts every click of the window's buttons, however it came.
class ClickCounter : public QObject {
public:
    explicit ClickCounter(QWidget* form)
    {
        for (const char* name : kButtons)
            connect(form->findChild<QAbstractButton*>(name), &QAbstractButton::clicked, this,
                    [this, name] { clicked << name; });
    }
    QStringList clicked;
};

// Counts the paint events of one window while it lives.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget* window) : window_(window) { qApp->installEventFilter(this); }
    ~PaintCounter() override { qApp->removeEventFilter(this); }
    int paints = 0;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && receiver->isWidgetType() &&
            static_cast<QWidget*>(receiver)->window() == window_)
            ++paints;
        return false;
    }

private:
    QWidget* window_;
};

// A click as the window system delivers it.
void userClick(QWidget* form, const char* button) { QTest::mouseClick(form->findChild<QWidget*>(button), Qt::LeftButton); }

// Clicks "Zpět" and "Počítej" again, the two clicks that lost the results of a long press, at
// the last moment of the press: as its last box closes.
class ClickWhenBoxCloses : public QObject {
public:
    ClickWhenBoxCloses(QWidget* form, const QString& text) : form_(form), text_(text) { qApp->installEventFilter(this); }
    ~ClickWhenBoxCloses() override { qApp->removeEventFilter(this); }
    bool clicked = false;

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        auto* box = qobject_cast<QMessageBox*>(receiver);
        if (event->type() == QEvent::Hide && box && box->text() == text_ && !clicked) {
            clicked = true;
            userClick(form_, "Button1");
            userClick(form_, "Button3");
        }
        return false;
    }

private:
    QWidget* form_;
    QString text_;
};

class LongPressTest : public ParallelWindowTest {
protected:
    void SetUp() override
    {
        form->show();
        typeFields({{"PocetPrvku", IntToStr(kKinds)},
                    {"PocetDruhu", IntToStr(kKinds)},
                    {"u", "2"},
                    {"cas", "2"},
                    {"KritStav", "1"},
                    {"PovoleneRiziko", "0,5"},
                    {"DobaProvozu", "10"},
                    {"CasKresli", "5"},
                    {"StavKresli", "1"}});
    }
    void TearDown() override { SetWorkerThreadCount(0); }

    void layOutLargeSystem()
    {
        ASSERT_EQ(layOut(), QStringList());
        // Intensities small enough that no curve settles within the long plot range, so that
        // every point of it is evaluated.
        for (int kind = 1; kind <= kKinds; ++kind) {
            window.typeCell("Tab2", 1, kind, FloatToStr((1 + kind % 90) / 100000.0L));
            window.typeCell("Tab2", 2, kind, "1");
        }
    }

    QList<QStringList> rowsOf(const QString& grid) const
    {
        QList<QStringList> rows;
        for (int row = 0; row < window.rowCount(grid); ++row)
            rows << window.row(grid, row);
        return rows;
    }

    // Every result grid and the critical time, as shown.
    QList<QList<QStringList>> results() const
    {
        QList<QList<QStringList>> shown;
        for (const char* grid : kResultGrids)
            shown << rowsOf(grid);
        shown << QList<QStringList>{{window.text("KritCas")}};
        return shown;
    }
};

// What the user sees of the progress dialog while a press runs.
struct DialogSeen {
    qint64 firstShownMs = -1;
    QString title, label, cancelText;
    bool modal = false;
};

QProgressDialog* shownProgressDialog()
{
    auto* dialog = qobject_cast<QProgressDialog*>(QApplication::activeModalWidget());
    return dialog && dialog->isVisible() ? dialog : nullptr;
}

QPushButton* cancelButton(QProgressDialog* dialog)
{
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
        if (button->isVisible())
            return button;
    return nullptr;
}

// Everything a short press and then a long, cancelled press of the large system showed and did,
// gathered once per number of threads; the tests below check it promise by promise.
struct PressObserved {
    // The short press: a plot range whose curves end soon.
    QStringList shortBoxes;
    bool shortDialogShown = false;
    qint64 shortPressMs = 0;
    int shortPoints = 0;
    QList<QList<QStringList>> shortResults;
    QList<QPointF> shortCurve;

    // The long press, cancelled while its curves are computed.
    bool cancelled = false;
    qint64 pressedMs = 0;
    QStringList boxes;
    DialogSeen seen;
    int paints = 0;
    int ticks = 0;
    bool earlyInputSent = false, lateInputSent = false, lastClicksSent = false;
    QStringList clickedDuringPress;
    bool visibleAfterPress = false;
    QString rangeAfterPress;
    QList<QList<QStringList>> results;
    bool intensitiesReady = false;
    QList<QPointF> curve;

    // Input after the press.
    QStringList clickedAfterPress;
    bool visibleAfterClose = true;
};

class LongPress : public LongPressTest, public testing::WithParamInterface<int> {
protected:
    // The press is long: it runs once per number of threads and is then looked at by every test.
    const PressObserved& observed()
    {
        static std::map<int, PressObserved> cache;
        const int threads = GetParam();
        if (!cache.count(threads))
            cache[threads] = observe(threads);
        return cache[threads];
    }

private:
    void pressShortRange(PressObserved& o)
    {
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] { o.shortDialogShown = o.shortDialogShown || shownProgressDialog(); });
        watch.start(10);
        QElapsedTimer pressed;
        pressed.start();
        o.shortBoxes = compute();
        o.shortPressMs = pressed.elapsed();
        std::printf("[ measured ] the short press took %lld ms\n", o.shortPressMs);
        o.shortResults = results();
        o.shortCurve = WindowDriver::points("Series1");
        o.shortPoints = o.shortCurve.size();
    }

    PressObserved observe(int threads)
    {
        PressObserved o;
        layOutLargeSystem();
        // The results of a short plot range are the ones written before the curves of a long one.
        pressShortRange(o);

        SetWorkerThreadCount(threads);
        layOutLargeSystem();
        window.type("CasKresli", "999999");  // 999 999 points per curve over 1000 kinds

        ClickCounter counter(form);
        PaintCounter paints(form);
        ClickWhenBoxCloses lastClicks(form, kCancelled);
        QElapsedTimer pressed, cancelled;
        bool running = true;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!running)
                return;
            ++o.ticks;
            QProgressDialog* dialog = shownProgressDialog();
            if (!o.earlyInputSent && !dialog && pressed.elapsed() >= 200) {
                // Before the dialog: nothing modal stands between the user and the window.
                o.earlyInputSent = true;
                userClick(form, "Button1");
                userClick(form, "Button4");
                QTest::keyClicks(form->findChild<QLineEdit*>("CasKresli"), "7");
            }
            if (!dialog || cancelled.isValid())
                return;
            if (o.seen.firstShownMs < 0) {
                o.seen.firstShownMs = pressed.elapsed();
                o.seen.title = dialog->windowTitle();
                o.seen.modal = dialog->windowModality() == Qt::ApplicationModal;
                o.seen.cancelText = cancelButton(dialog) ? cancelButton(dialog)->text() : QString();
            }
            if (!o.lateInputSent) {
                o.lateInputSent = true;
                userClick(form, "Button3");
                userClick(form, "Button2");
                QTest::keyClick(form->findChild<QLineEdit*>("CasKresli"), Qt::Key_Backspace);
                form->windowHandle()->close();
                userClick(form, "Button1");
            }
            // Cancelled while the curves are computed, after everything else has been written.
            if (dialog->labelText().contains(kCurveStep)) {
                o.seen.label = dialog->labelText();
                cancelled.start();
                QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
            }
        });
        timer.start(10);
        pressed.start();
        o.boxes = compute();
        const qint64 afterCancel = cancelled.isValid() ? cancelled.elapsed() : -1;
        running = false;
        QCoreApplication::processEvents();  // as the event loop goes on after the press
        o.pressedMs = pressed.elapsed();
        o.cancelled = cancelled.isValid();
        // How soon the handler ends after "Zrušit" depends on the machine and its load: it is
        // reported here and timed in the bench; what the threads do after a cancel is bounded by
        // the chunks of work they take (ParallelWork's tests).
        std::printf("[ measured ] %s: dialog after %lld ms, handler ended %lld ms after the cancel, %d timer ticks and "
                    "%d paints of the window in %lld ms\n",
                    threads == 1 ? "one thread" : "two workers", o.seen.firstShownMs, afterCancel, o.ticks,
                    paints.paints, o.pressedMs);
        o.paints = paints.paints;
        o.lastClicksSent = lastClicks.clicked;
        o.clickedDuringPress = counter.clicked;
        o.visibleAfterPress = form->isVisible();
        o.rangeAfterPress = window.text("CasKresli");
        o.results = results();
        o.intensitiesReady = form->State().IntensitiesReady;
        o.curve = WindowDriver::points("Series1");

        userClick(form, "Button4");
        o.clickedAfterPress = counter.clicked;
        form->windowHandle()->close();
        o.visibleAfterClose = form->isVisible();
        return o;
    }
};

TEST_P(LongPress, AShortPressShowsNoDialogAndDrawsItsCurves)
{
    const PressObserved& o = observed();
    EXPECT_EQ(o.shortBoxes, QStringList());
    // The dialog waits half a second: a press that ended sooner has shown none (a loaded machine
    // may take longer, which is no fault of the press).
    if (o.shortPressMs < 500)
        EXPECT_FALSE(o.shortDialogShown);
    EXPECT_EQ(o.shortPoints, 5);
}

TEST_P(LongPress, CancelEndsThePressWithItsMessage)
{
    const PressObserved& o = observed();
    ASSERT_TRUE(o.cancelled) << "the press ended after " << o.pressedMs << " ms without a cancel";
    EXPECT_EQ(o.boxes, QStringList{kCancelled});
}

TEST_P(LongPress, TheDialogIsTheProgramsModalBoxNamingTheStepWithItsCancelButton)
{
    const PressObserved& o = observed();
    ASSERT_TRUE(o.cancelled);
    EXPECT_EQ(o.seen.title, "velmora");
    EXPECT_TRUE(o.seen.modal);
    EXPECT_EQ(o.seen.cancelText, "Zrušit");
    EXPECT_EQ(o.seen.label, kComputing + QLatin1Char('\n') + kCurveStep);
}

TEST_P(LongPress, TheWindowsRepaintAndTimersFireWhileItRuns)
{
    const PressObserved& o = observed();
    // Once before the dialog (the early input) and once with it (the late input).
    EXPECT_GT(o.paints, 0);
    EXPECT_GE(o.ticks, 2);
}

TEST_P(LongPress, NoInputGetsThroughThenOrAfterwards)
{
    const PressObserved& o = observed();
    EXPECT_TRUE(o.earlyInputSent && o.lateInputSent && o.lastClicksSent);
    EXPECT_EQ(o.clickedDuringPress, QStringList{"Button3"});  // the press itself
    EXPECT_TRUE(o.visibleAfterPress);
    EXPECT_EQ(o.rangeAfterPress, "999999");
}

TEST_P(LongPress, WhatWasWrittenBeforeTheCancelStays)
{
    const PressObserved& o = observed();
    EXPECT_EQ(o.results, o.shortResults);
    EXPECT_TRUE(o.intensitiesReady);
    EXPECT_EQ(o.curve.mid(0, o.shortCurve.size()), o.shortCurve.mid(0, o.curve.size()));
}

TEST_P(LongPress, InputReachesTheWindowAgainOnceThePressHasEnded)
{
    const PressObserved& o = observed();
    EXPECT_EQ(o.clickedAfterPress, (QStringList{"Button3", "Button4"}));
    EXPECT_FALSE(o.visibleAfterClose);
}

// Two workers rather than every core: on a machine of many cores the curves of this system are
// done before the dialog could be seen, and two workers share the work as every core does.
INSTANTIATE_TEST_SUITE_P(Threads, LongPress, testing::Values(1, 2),
                         [](const testing::TestParamInfo<int>& info) {
                             return std::string(info.param == 1 ? "OneThread" : "TwoWorkers");
                         });

}  // namespace
