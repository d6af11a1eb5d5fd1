#pragma once
// A sweep of the command line: one input, a field or a cell, typed with one value after another
// (`--sweep FIELD=FROM:TO:STEP` or `--sweep FIELD=a;b;c`), each value computed from the same
// opened window; and the cells a sweep's CSV picks from each result (`--pick 'GRID[c,r]'`).
#include "engine/SystemDescription.h"

#include <QString>
#include <QStringList>

// At most this many values: a step too small for its range is a mistake, not a wish.
inline constexpr int kMaxSweepValues = 100000;

struct Sweep {
    QString target;      // "PovoleneRiziko" or "Tab2[1,1]", as --set names it
    QStringList values;  // the texts typed, with the run's decimal separator
    QString error;       // what is wrong with the option, else empty
};

// Numbers of a range are read and written with the run's decimal separator.
Sweep ParseSweep(const QString& option);

struct PickedCell {
    QString grid;
    int column = 0;
    int row = 0;
    QString name;  // as the option gave it
};

// Empty when every option names a cell of one of the window's grids, else what is wrong.
QString ParsePicks(const QStringList& options, const SystemDescription& window, QList<PickedCell>& picks);
