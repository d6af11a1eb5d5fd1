/*
 * Drives a real parallel-series window through its widgets and returns the texts of the boxes that
 * each press opened. A run goes through three presses in a fixed order: the kind layout, the
 * intensity layout, then the computation, each filling the tables prepared by the one before.
 */
#include "ParallelSeriesFixture.h"

#include "numbers/NumberRules.h"
#include "parallel_series/TForm5.h"

void ParallelSeriesWindow::SetUp()
{
    WindowDriver::EnsureChartWindow();
    window = new TForm5();
    Form5 = window;
    driver = std::make_unique<WindowDriver>(window);
}

void ParallelSeriesWindow::TearDown()
{
    // The driver was built on the window, so it goes before the window is deleted.
    driver.reset();
    delete window;
    Form5 = nullptr;
}

QStringList ParallelSeriesWindow::layOutKinds(const SystemInputs& in)
{
    driver->type("PocetPodsystemu", in.subsystems);
    driver->type("PocetPrvkuVPodsystemu", in.elements);
    driver->type("u", in.states);
    driver->type("cas", in.time);
    driver->type("KritStav", in.critical);
    driver->type("PovoleneRiziko", in.risk);
    driver->type("DobaProvozu", in.operation);
    driver->type("PocetDruhuPodsystemu", in.kinds);
    return driver->press("Button2");
}

void ParallelSeriesWindow::layOut(const SystemInputs& in)
{
    // A box here leaves only this function; the caller still goes on to compute.
    ASSERT_EQ(layOutKinds(in), QStringList());
    driver->typeRows("tabulkaRady", in.kindRows);
    driver->tick("VolbaIntenzit", in.powerForm);
    ASSERT_EQ(driver->press("Button3"), QStringList());
    const QString table = intensityTable(in);
    // Row 0 and column 0 hold headings, hence the offset of 1. Empty texts are skipped so that a
    // laid-out b survives.
    for (int r = 0; r < in.intensityRows.size(); ++r)
        for (int c = 0; c < in.intensityRows[r].size(); ++c)
            if (!in.intensityRows[r][c].isEmpty())
                driver->typeCell(table, c + 1, r + 1, in.intensityRows[r][c]);
    driver->tick("MalaSerie", in.small);
    driver->tick("VelkaSerie", in.large);
    driver->type("CasKresli", in.range);
    driver->type("StavKresli", in.plotState);
}

QStringList ParallelSeriesWindow::run(const SystemInputs& inputs)
{
    layOut(inputs);
    return compute();
}

bool ParallelSeriesWindow::lastWasError() const
{
    return !driver->lastBoxes().isEmpty() && driver->lastBoxes().back().critical;
}

QString Shown(long double value, int decimals) { return FloatToStr(RoundTo(value, -decimals)); }
