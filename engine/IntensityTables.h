#pragma once
// The two intensity tables of the series and the parallel window: the a^(u-b) form (tabulka)
// and the state-by-state form (Tab2), one row per element kind, of which the check box
// "VolbaIntenzit" shows one.
#include "engine/SystemIO.h"

#include <QString>

// The three data columns of the a^(u-b) form, whatever the number of states: count, a, b.
constexpr int kPowerFormColumns = 3;

// Whether the a^(u-b) form is chosen, and the table of the form chosen.
bool PowerFormChosen(const SystemInput& in);
const QString& ChosenIntensityTable(const SystemInput& in);

// The layout button once the window's own checks have passed: shows the chosen form and lays it
// out for `kinds` kinds, refusing a table too large. The state form is shown before the number
// of states is read, so a count of states that is no integer leaves it shown in its old shape.
void LayOutIntensityTable(const SystemInput& in, SystemOutput& out, int kinds);

// "Vymaž intenzity": empties the data cells of both forms. No checks of its own: the counts are
// read as they stand.
void ClearIntensityTables(const SystemInput& in, SystemOutput& out);
