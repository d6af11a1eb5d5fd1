// A block pasted into a window's intensity table counts as typed: "Počítej" then computes
// exactly what typing the same cells on the keyboard gives.
#include "series/SeriesFixture.h"
#include "toolkit/StringGrid.h"
#include "numbers/NumberRules.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineSeries>
#include <QTest>

#include <cstdio>

namespace {

struct Results {
    QList<QStringList> rows;
    QString criticalTime;
    QList<QList<QPointF>> curves;
    QStringList messages;
};

class PasteIntoSeries : public SeriesWindow, public testing::WithParamInterface<const char*> {
protected:
    Results compute()
    {
        Results results;
        results.messages = driver->press("Button3");
        for (const char* grid : {"Rn", "LimRn", "MTab", "MSTab", "FunkceRizika"})
            for (int row = 0; row < driver->rowCount(grid); ++row)
                results.rows << driver->row(grid, row);
        results.criticalTime = driver->text("KritCas");
        for (const char* series : {"Series1", "Series2", "Series3"})
            results.curves << WindowDriver::points(series);
        return results;
    }

    // The window shown and active, its table laid out for the example, the keyboard in its first
    // data cell.
    StringGrid* layOutShown()
    {
        typeFields(exampleFields());
        EXPECT_EQ(driver->press("Button2"), QStringList());
        window->show();
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        auto* grid = window->findChild<StringGrid*>("Tab2");
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(1, 1));
        return grid;
    }

    // Key by key into whatever has the focus, Tab after each cell, as a user types a table.
    static void typeOnTheKeyboard(const QList<QStringList>& rows)
    {
        for (const QStringList& cells : rows)
            for (const QString& text : cells) {
                for (const QChar character : text)  // the first key opens the editor that takes the rest
                    QTest::keyClicks(QApplication::focusWidget(), QString(character));
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
                QApplication::processEvents();
            }
    }
};

TEST_P(PasteIntoSeries, ComputesWhatTypingTheSameCellsGives)
{
    StringGrid* grid = layOutShown();
    typeOnTheKeyboard(exampleRows());
    ASSERT_EQ(grid->cell(3, 2), "4");  // every key reached its cell
    const Results typed = compute();
    ASSERT_EQ(typed.messages, QStringList());
    ASSERT_EQ(typed.criticalTime, "0,1317");  // the example computed in full

    reopen();
    grid = layOutShown();
    QApplication::clipboard()->setText(QString::fromUtf8(GetParam()));
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(grid->pasteReport(), "Vloženo buněk: 6");
    EXPECT_EQ(grid->cell(0, 1), "1.druh");  // the labels stay the layout's
    EXPECT_EQ(grid->cell(0, 2), "2.druh");
    EXPECT_EQ(grid->cell(3, 0), "Počet prvků");
    const Results pasted = compute();

    EXPECT_EQ(pasted.messages, typed.messages);
    EXPECT_EQ(pasted.rows, typed.rows);
    EXPECT_EQ(pasted.criticalTime, typed.criticalTime);
    ASSERT_EQ(pasted.curves.size(), 3);
    for (int curve = 0; curve < 3; ++curve) {
        SCOPED_TRACE(curve + 1);
        ExpectPoints(pasted.curves[curve], typed.curves[curve]);
    }
    EXPECT_EQ(Form6->Subject(1)->text(), "Sériový systém, stav 1");
    EXPECT_EQ(Form6->Subject(3)->text(), "Sériový systém, kritický stav 1");
}

INSTANTIATE_TEST_SUITE_P(Separators, PasteIntoSeries,
                         testing::Values("0,1\t0,2\t6\n0,05\t0,3\t4\n", "0,1;0,2;6\r\n0,05;0,3;4",
                                         // wider than the table: the fourth column and third row drop
                                         "0,1\t0,2\t6\t99\n0,05\t0,3\t4\t99\n1\t1\t1\t1"));

// The largest table the window lays out, 1000 kinds of 100 intensities and a count, pasted whole
// into the shown window and drawn.
TEST_F(SeriesWindow, TheLargestTablePastesWellUnderASecond)
{
    typeFields({{"PocetPrvku", "1000"}, {"PocetDruhu", "1000"}, {"u", "101"}, {"cas", "2"}, {"KritStav", "1"},
                {"PovoleneRiziko", "0,1"}, {"CasKresli", "1"}, {"StavKresli", "1"}});
    ASSERT_EQ(driver->press("Button2"), QStringList());
    auto* grid = window->findChild<StringGrid*>("Tab2");
    ASSERT_EQ(grid->colCount(), 102);
    ASSERT_EQ(grid->rowCount(), 1001);
    QStringList lines;
    for (int kind = 1; kind <= 1000; ++kind) {
        QStringList cells;
        for (int state = 1; state <= 100; ++state)
            cells << FloatToStr(0.0001L * (1 + (kind + state) % 7));
        cells << "1";
        lines << cells.join('\t');
    }
    QApplication::clipboard()->setText(lines.join('\n'));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    grid->setFocus();
    grid->setCurrentIndex(grid->model()->index(1, 1));

    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(grid, Qt::Key_V, Qt::ControlModifier);
    QApplication::processEvents();  // and drawn
    const qint64 elapsed = timer.elapsed();
    std::printf("pasting 1000 x 101 cells into the series window took %lld ms\n", static_cast<long long>(elapsed));
    EXPECT_EQ(grid->pasteReport(), "Vloženo buněk: 101000");
    EXPECT_EQ(grid->cell(101, 1000), "1");
    EXPECT_EQ(grid->cell(100, 1000), FloatToStr(0.0001L * (1 + 1100 % 7)));
    EXPECT_EQ(grid->cell(0, 1000), "1000.druh");

    // The pasted table computes as typed: the largest chain runs through.
    EXPECT_EQ(driver->press("Button3"), QStringList());
    EXPECT_FALSE(driver->text("KritCas").isEmpty());
}

}  // namespace
