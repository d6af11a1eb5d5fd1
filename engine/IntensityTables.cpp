/*
 * Shows one of two grids, as a check box decides, hides the other and writes the shown one for the
 * given number of kinds. The table size is checked before the visibility changes in the power
 * form, but after it in the state form. Clearing works on both grids, whatever the check box says.
 */
#include "engine/IntensityTables.h"

#include "engine/Bounds.h"
#include "engine/Readers.h"
#include "engine/ResultGrids.h"
#include "engine/SharedNames.h"

using namespace SharedNames;
using namespace ElementKindsNames;

namespace {

void layOutPowerForm(const SystemInput& in, SystemOutput& out, int kinds)
{
    // The state count is given as 0 because this form has the same columns for any number of
    // states.
    RequireCountedTableSize(out, 0, kinds);
    out.setVisible(tabulka, true);
    out.setVisible(Tab2, false);
    WritePowerTable(out, tabulka, kinds, in.fieldText(u));
}

void layOutStateForm(const SystemInput& in, SystemOutput& out, int kinds)
{
    out.setVisible(Tab2, true);
    out.setVisible(tabulka, false);
    const int states = IntOf(in, u);
    RequireCountedTableSize(out, states, kinds);
    WriteStateTable(out, Tab2, kinds, states);
}

}  // namespace

bool PowerFormChosen(const SystemInput& in) { return in.isChecked(VolbaIntenzit); }

const QString& ChosenIntensityTable(const SystemInput& in) { return PowerFormChosen(in) ? tabulka : Tab2; }

void LayOutIntensityTable(const SystemInput& in, SystemOutput& out, int kinds)
{
    if (PowerFormChosen(in))
        layOutPowerForm(in, out, kinds);
    else
        layOutStateForm(in, out, kinds);
}

void ClearIntensityTables(const SystemInput& in, SystemOutput& out)
{
    const int kinds = IntOf(in, PocetDruhu);
    const int states = IntOf(in, u);
    out.clearCells(tabulka, states, kinds);
    out.clearCells(Tab2, states, kinds);
}
