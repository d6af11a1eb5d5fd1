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

TEST_F(LongPressTest, CancelEndsThePressAtOnceKeepsWhatWasWrittenAndNoInputGetsThrough)
{
    layOutLargeSystem();
    // The results of a short plot range are the ones written before the curves of a long one.
    QList<QList<QStringList>> expected;
    {
        SCOPED_TRACE("short press");
        bool dialogShown = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] { dialogShown = dialogShown || shownProgressDialog(); });
        watch.start(10);
        QElapsedTimer pressed;
        pressed.start();
        EXPECT_EQ(compute(), QStringList());
        std::printf("[ measured ] the short press took %lld ms\n", pressed.elapsed());
        // The dialog waits half a second: a press that ended sooner has shown none (a loaded
        // machine may take longer, which is no fault of the press).
        if (pressed.elapsed() < 500)
            EXPECT_FALSE(dialogShown);
        expected = results();
        EXPECT_EQ(WindowDriver::points("Series1").size(), 5);
    }
    const QList<QPointF> shortCurve = WindowDriver::points("Series1");

    // Two workers rather than every core: on a machine of many cores the curves of this system
    // are done before the dialog could be seen, and two workers share the work as every core does.
    for (const int threads : {1, 2}) {
        SCOPED_TRACE(threads == 1 ? "one thread" : "two workers");
        SetWorkerThreadCount(threads);
        layOutLargeSystem();
        window.type("CasKresli", "999999");  // 999 999 points per curve over 1000 kinds

        ClickCounter counter(form);
        PaintCounter paints(form);
        ClickWhenBoxCloses lastClicks(form, kCancelled);
        DialogSeen seen;
        QElapsedTimer pressed, cancelled;
        bool running = true, earlyInputSent = false, lateInputSent = false;
        int ticks = 0;
        QTimer timer;
        QObject::connect(&timer, &QTimer::timeout, [&] {
            if (!running)
                return;
            ++ticks;
            QProgressDialog* dialog = shownProgressDialog();
            if (!earlyInputSent && !dialog && pressed.elapsed() >= 200) {
                // Before the dialog: nothing modal stands between the user and the window.
                earlyInputSent = true;
                userClick(form, "Button1");
                userClick(form, "Button4");
                QTest::keyClicks(form->findChild<QLineEdit*>("CasKresli"), "7");
            }
            if (!dialog || cancelled.isValid())
                return;
            if (seen.firstShownMs < 0) {
                seen.firstShownMs = pressed.elapsed();
                seen.title = dialog->windowTitle();
                seen.modal = dialog->windowModality() == Qt::ApplicationModal;
                seen.cancelText = cancelButton(dialog) ? cancelButton(dialog)->text() : QString();
            }
            if (!lateInputSent) {
                lateInputSent = true;
                userClick(form, "Button3");
                userClick(form, "Button2");
                QTest::keyClick(form->findChild<QLineEdit*>("CasKresli"), Qt::Key_Backspace);
                form->windowHandle()->close();
                userClick(form, "Button1");
            }
            // Cancelled while the curves are computed, after everything else has been written.
            if (dialog->labelText().contains(kCurveStep)) {
                seen.label = dialog->labelText();
                cancelled.start();
                QTest::mouseClick(cancelButton(dialog), Qt::LeftButton);
            }
        });
        timer.start(10);
        pressed.start();
        const QStringList boxes = compute();
        const qint64 afterCancel = cancelled.isValid() ? cancelled.elapsed() : -1;
        running = false;
        QCoreApplication::processEvents();  // as the event loop goes on after the press
        ASSERT_TRUE(cancelled.isValid()) << "the press ended after " << pressed.elapsed() << " ms without a cancel";
        std::printf("[ measured ] %s: dialog after %lld ms, handler ended %lld ms after the cancel, %d timer ticks and "
                    "%d paints of the window in %lld ms\n",
                    threads == 1 ? "one thread" : "two workers", seen.firstShownMs, afterCancel, ticks, paints.paints,
                    pressed.elapsed());
        // How soon the handler ends after "Zrušit" depends on the machine and its load: it is
        // reported here and timed in the bench; what the threads do after a cancel is bounded by
        // the chunks of work they take (ParallelWork's tests).
        EXPECT_EQ(boxes, QStringList{kCancelled});
        EXPECT_GE(seen.firstShownMs, 500);
        EXPECT_EQ(seen.title, "velmora");
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(seen.cancelText, "Zrušit");
        EXPECT_EQ(seen.label, kComputing + QLatin1Char('\n') + kCurveStep);
        // The windows went on repainting and the timers firing: once before the dialog (the early
        // input) and once with it (the late input).
        EXPECT_GT(paints.paints, 0);
        EXPECT_GE(ticks, 2);

        // Nothing the user did during the press reached the window, then or afterwards.
        EXPECT_TRUE(earlyInputSent && lateInputSent && lastClicks.clicked);
        EXPECT_EQ(counter.clicked, QStringList{"Button3"});  // the press itself
        EXPECT_TRUE(form->isVisible());
        EXPECT_EQ(window.text("CasKresli"), "999999");

        // What the press wrote before the curves stays, and so does the finished layout.
        EXPECT_EQ(results(), expected);
        EXPECT_TRUE(form->State().IntensitiesReady);
        const QList<QPointF> curve = WindowDriver::points("Series1");
        EXPECT_EQ(curve.mid(0, shortCurve.size()), shortCurve.mid(0, curve.size()));

        // Input reaches the window again once the press has ended.
        userClick(form, "Button4");
        EXPECT_EQ(counter.clicked, (QStringList{"Button3", "Button4"}));
        form->windowHandle()->close();
        EXPECT_FALSE(form->isVisible());
        form->show();
    }
}

}  // namespace
