// A block pasted into a window's intensity table counts as typed: "Počítej" then computes
// exactly what typing the same cells gives.
#include "series/SeriesFixture.h"
#include "toolkit/StringGrid.h"

#include <QLabel>
#include <QLineSeries>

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
};

TEST_P(PasteIntoSeries, ComputesWhatTypingTheSameCellsGives)
{
    layOutExample();
    const Results typed = compute();
    ASSERT_EQ(typed.messages, QStringList());
    ASSERT_EQ(typed.criticalTime, "0,1317");  // the example computed in full

    reopen();
    typeFields(exampleFields());
    ASSERT_EQ(driver->press("Button2"), QStringList());
    auto* grid = window->findChild<StringGrid*>("Tab2");
    ASSERT_NE(grid, nullptr);
    grid->setCurrentIndex(grid->model()->index(1, 1));
    const QString block = QString::fromUtf8(GetParam());
    EXPECT_EQ(grid->pasteText(block), 6);
    EXPECT_EQ(grid->cell(0, 1), "1.druh");  // the labels stay the layout's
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

}  // namespace
