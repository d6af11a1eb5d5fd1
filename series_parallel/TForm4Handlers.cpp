// The series-parallel window's buttons and published steps: each runs the series-parallel engine
// over the window's own widgets. A button runs guarded, so a refusal or a failed reading ends it
// with its box; a step called on its own runs as the caller guards it.
#include "series_parallel/TForm4.h"

#include "series_parallel/SeriesParallelTexts.h"
#include "toolkit/EngineStep.h"
#include "toolkit/GuardedHandler.h"
#include "toolkit/LongComputation.h"
#include "toolkit/StringGrid.h"
#include "toolkit/WidgetSystemIO.h"

#include <QSet>

#include <algorithm>

namespace {

// The grids of this window are sized to what an operation wrote into them: wide enough for
// labels and short formulas, longer formulas scroll within their cell. The system sojourn times
// keep the width they were made with. Grids are fitted once the operation ends, however it ends,
// unless the user cancelled it: fitting the largest tables takes most of a second, and a cancel
// is answered at once.
class FittingSystemIO : public WidgetSystemIO {
public:
    explicit FittingSystemIO(QWidget* window) : WidgetSystemIO(window), window_(window) {}
    ~FittingSystemIO() override
    {
        if (LongComputation::Cancelled())
            return;
        for (const QString& name : written_)
            fitColumns(window_->findChild<StringGrid*>(name));
    }

    void setCell(const QString& grid, int column, int row, const QString& text) override
    {
        WidgetSystemIO::setCell(grid, column, row, text);
        if (grid != SeriesParallelNames::MSTab)
            written_.insert(grid);
    }
    void setCells(const QString& grid, int firstColumn, int row, const QStringList& texts) override
    {
        WidgetSystemIO::setCells(grid, firstColumn, row, texts);
        if (grid != SeriesParallelNames::MSTab)
            written_.insert(grid);
    }

private:
    static void fitColumns(StringGrid* table)
    {
        if (table)
            table->fitColumnsToContents(70, 420);
    }

    QWidget* window_;
    QSet<QString> written_;
};

}  // namespace

template <class... Params>
void TForm4::run(void (SeriesParallelEngine::*step)(Params...), Params... args)
{
    RunEngineStep<SeriesParallelEngine, FittingSystemIO>(this, state_, step, args...);
}

void TForm4::Button1Click()
{
    RunGuarded([this] { hide(); });
}

void TForm4::Button2Click()
{
    RunGuarded([this] { run(&SeriesParallelEngine::LayOutRowKinds); });
}

void TForm4::Button3Click()
{
    RunGuarded([this] { run(&SeriesParallelEngine::LayOutIntensities); });
}

void TForm4::Button4Click()
{
    RunGuarded([this] { run(&SeriesParallelEngine::ClearIntensities); });
}

void TForm4::Button5Click()
{
    RunGuarded([this] { run(&SeriesParallelEngine::Compute); });
}

void TForm4::SpocitejQ() { run(&SeriesParallelEngine::SpocitejQ); }
void TForm4::SpocitejP() { run(&SeriesParallelEngine::SpocitejP); }
void TForm4::VytvorIntenzity() { run(&SeriesParallelEngine::VytvorIntenzity); }
void TForm4::StredniDobaPrvku() { run(&SeriesParallelEngine::StredniDobaPrvku); }
void TForm4::StredniDobaSystemu() { run(&SeriesParallelEngine::StredniDobaSystemu); }
void TForm4::Riziko() { run(&SeriesParallelEngine::Riziko); }
void TForm4::Kresli() { run(&SeriesParallelEngine::Kresli); }

void TForm4::LimitniSpolehlivostniFunkce(double t)
{
    run(&SeriesParallelEngine::LimitniSpolehlivostniFunkce, t);
}

void TForm4::SpolehlivostniFunkce(double t)
{
    run(&SeriesParallelEngine::SpolehlivostniFunkce, t);
}

void TForm4::SpolFce(double t)
{
    run(&SeriesParallelEngine::SpolFce, t);
}
