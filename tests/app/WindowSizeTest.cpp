// Every window of the program on a real display with a window manager (run by the user-side test
// under Xvfb and openbox, at 100 % and at 200 %): each opens with all of its controls on the
// screen or scrolled to whole, stays so after every layout and the press, grows only within the
// screen and never moves; a table of up to twelve rows neither scrolls nor cuts a text while the
// screen has room for it.
#include "app/TForm1.h"
#include "app/startup.h"
#include "numbers/NumberRules.h"
#include "support/WindowDriver.h"
#include "support/WorkedExamples.h"
#include "parallel/TForm3.h"
#include "parallel_series/TForm5.h"
#include "series/TForm2.h"
#include "series_parallel/TForm4.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetricsF>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTest>
#include <gtest/gtest.h>

#include <cmath>

namespace {

std::string Text(const QRect& rect)
{
    return QString("%1x%2+%3+%4").arg(rect.width()).arg(rect.height()).arg(rect.x()).arg(rect.y()).toStdString();
}

// The window manager frames a window, and the layouts a press sets off settle, in their own time.
void Settle(QWidget* window)
{
    EXPECT_TRUE(QTest::qWaitFor([window] { return !(window->frameGeometry().size() - window->size()).isEmpty(); }, 20000))
        << qPrintable(window->objectName()) << " was not framed";
    QTest::qWait(700);
}

// What a user could not see or reach in the window as it is now; `when` says after what.
QStringList Faults(QWidget* window, const QString& when, const QPoint& openedAt)
{
    QStringList faults;
    const auto fault = [&](const QString& what) { faults << window->objectName() + " " + when + ": " + what; };
    const QRect free = window->screen()->availableGeometry();
    const QRect frame = window->frameGeometry();
    if (!free.contains(frame))
        fault(QString::fromStdString("past the screen: " + Text(frame) + " on " + Text(free)));
    if (frame.topLeft() != openedAt)
        fault(QString("moved from %1,%2 to %3,%4").arg(openedAt.x()).arg(openedAt.y()).arg(frame.x()).arg(frame.y()));
    auto* area = window->findChild<QScrollArea*>();
    // Each button, scrolled to as the keyboard's focus scrolls to it, shows whole.
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!button->isVisible() || button->objectName().isEmpty())
            continue;
        if (area)
            area->ensureWidgetVisible(button, 0, 0);
        QApplication::processEvents();
        const QRect shown = button->visibleRegion().boundingRect();
        if (shown.size() != button->size())
            fault(QString("\"%1\" shows %2x%3 of %4x%5").arg(button->text()).arg(shown.width()).arg(shown.height())
                      .arg(button->width()).arg(button->height()));
    }
    // The content, a table of up to a dozen rows, or a column's text is short of room only where
    // the window could not grow by that much within the screen.
    const auto roomAcross = [&](int more) { return frame.right() + more <= free.right(); };
    const auto roomDown = [&](int more) { return frame.bottom() + more <= free.bottom(); };
    if (area && roomDown(area->verticalScrollBar()->maximum()) && area->verticalScrollBar()->maximum() > 0)
        fault(QString("the content scrolls down by %1 px").arg(area->verticalScrollBar()->maximum()));
    if (area && roomAcross(area->horizontalScrollBar()->maximum()) && area->horizontalScrollBar()->maximum() > 0)
        fault(QString("the content scrolls across by %1 px").arg(area->horizontalScrollBar()->maximum()));
    for (StringGrid* grid : window->findChildren<StringGrid*>()) {
        if (!grid->isVisible() || grid->rowCount() > StringGrid::kRowsShownWhole)
            continue;
        const int across = grid->horizontalScrollBar()->maximum(), down = grid->verticalScrollBar()->maximum();
        if (across > 0 && roomAcross(across))
            fault(grid->objectName() + QString(" scrolls across by %1 px").arg(across));
        if (down > 0 && roomDown(down))
            fault(grid->objectName() + QString(" scrolls down by %1 px").arg(down));
        const QFontMetricsF metrics(grid->font());
        const int margins = 2 * (grid->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, grid) + 1);
        for (int column = 0; column < grid->colCount(); ++column)
            for (int row = 0; row < grid->rowCount(); ++row) {
                const int wanted = int(std::ceil(metrics.horizontalAdvance(grid->cell(column, row)))) + margins;
                if (grid->columnWidth(column) < wanted && roomAcross(wanted - grid->columnWidth(column)))
                    fault(QString("%1 cuts \"%2\" (%3 px in a column of %4)").arg(grid->objectName(), grid->cell(column, row))
                              .arg(wanted).arg(grid->columnWidth(column)));
            }
    }
    return faults;
}

class WindowSizes : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        createForms();
        SetDecimalSeparator(QLatin1Char(','));
    }
    static void TearDownTestSuite() { destroyForms(); }
};

QWidget* SystemWindow(int index)
{
    QWidget* windows[] = {Form2, Form3, Form4, Form5};
    return windows[index];
}

TEST_F(WindowSizes, EveryWindowShowsItsControlsAndTablesWholeBeforeAndAfterEachStep)
{
    Form1->show();
    Settle(Form1);
    EXPECT_EQ(Faults(Form1, "opened", Form1->frameGeometry().topLeft()), QStringList());
    const QList<Example> examples = WorkedExamples();
    for (int index = 0; index < examples.size(); ++index) {
        QWidget* window = SystemWindow(index);
        window->show();
        Settle(window);
        const QPoint openedAt = window->frameGeometry().topLeft();
        EXPECT_EQ(Faults(window, "opened", openedAt), QStringList());
        WindowDriver driver(window);
        for (const Step& step : examples[index].typing) {
            Play(driver, {step});
            if (step.button.isEmpty())
                continue;
            Settle(window);
            EXPECT_EQ(Faults(window, "after " + step.button, openedAt), QStringList());
        }
        EXPECT_EQ(driver.press(examples[index].description().computeButton), QStringList());
        Settle(window);
        EXPECT_EQ(Faults(window, "after the press", openedAt), QStringList());
        EXPECT_EQ(Faults(Form6, "after the press", Form6->frameGeometry().topLeft()), QStringList());
        Form6->hide();
        window->hide();
    }
}

}  // namespace
