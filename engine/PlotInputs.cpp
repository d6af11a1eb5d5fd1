/*
 * Checks the plot range, then its size against the finest step, then the plotted state; the later
 * checks convert texts that an earlier one has tested as numbers.
 */
#include "engine/PlotInputs.h"

#include "engine/Bounds.h"
#include "engine/Checks.h"
#include "engine/Readers.h"
#include "engine/SharedNames.h"
#include "engine/SharedTexts.h"

namespace {
const QString& kRange = SharedNames::CasKresli;
const QString& kPlotState = SharedNames::StavKresli;
}  // namespace

void RequirePlotInputs(const SystemInput& in, SystemOutput& out, long double finestStep,
                       const std::function<int()>& stateCount)
{
    RequireAll(out, {
        {IsNumberTest(in, kRange), SharedTexts::RangeNotNumber},
        {PositiveTest(in, kRange), SharedTexts::RangeNotPositive},
    });
    RequirePlotSize(out, RealOf(in, kRange), finestStep);
    RequireAll(out, {
        {IsNumberTest(in, kPlotState), SharedTexts::PlotStateNotNumber},
        {[&] {
             // The count is asked for only inside this test. With 4 states, 0.5 and 3 pass, 0 and
             // 4 do not.
             const long double state = RealOf(in, kPlotState);
             return state > 0 && state < stateCount();
         },
         SharedTexts::PlotStateOutside},
    });
}
