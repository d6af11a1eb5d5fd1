#pragma once
// Notes on the model: where the inputs or the shown results describe something no system can
// have, although the formulas give it and the window shows it as they give it. An element kind
// whose intensity falls with the state makes the reliability of a subset of states smaller than
// that of a subset it contains, and its mean sojourn time negative; the notes say so in Czech and
// name the cells concerned. They are computed from what the window holds and never change it.
#include "engine/SystemDescription.h"
#include "engine/SystemIO.h"

#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>

struct NotedCell {
    QString grid;
    int column = 0;
    int row = 0;
    bool operator==(const NotedCell& other) const
    {
        return grid == other.grid && column == other.column && row == other.row;
    }
};

struct ModelNote {
    QString text;
    QList<NotedCell> cells;  // the cells the note is about, marked in the window
};

// The points of the three curves: the reliability, the limit reliability and the risk.
using CurvePoints = std::array<QList<QPointF>, 3>;

// The notes on what the window shows now, inputs first, then the results in the window's order,
// then the curves. None while no result table is shown.
QList<ModelNote> ModelNotes(const SystemDescription& window, const SystemInput& in,
                            const std::function<bool(const QString&)>& shown, const CurvePoints& curves);

// The texts alone, one a note.
QStringList NoteTexts(const QList<ModelNote>& notes);

namespace ModelNoteTexts {
inline const QString Heading = QStringLiteral("Poznámky k modelu");
}
