/*
 * Writes the headings and row labels for two layouts of a grid with one row per element kind,
 * touching no other cells except the state count in the power form.
 */
#include "app/KindTables.h"

#include "app/ResultTexts.h"
#include "app/StringGrid.h"

void WritePowerTable(StringGrid* table, int kinds, const QString& statesText)
{
    // The extra row holds the headings, so three kinds take rows 0 to 3.
    table->setRowCount(kinds + 1);
    table->setCell(1, 0, QStringLiteral("Počet prvků"));
    table->setCell(2, 0, QStringLiteral("a"));
    table->setCell(3, 0, QStringLiteral("b"));
    for (int kind = 1; kind <= kinds; ++kind) {
        table->setCell(0, kind, NumberedLabel(kind, QStringLiteral("druh prvků")));
        table->setCell(3, kind, statesText);
    }
}

void WriteStateTable(StringGrid* table, int kinds, int states)
{
    table->setRowCount(kinds + 1);
    table->setColCount(states + 1);
    table->setCell(states, 0, QStringLiteral("Počet prvků"));
    // With 3 states, columns 1 and 2 get "z 1do 0" and "z 2do 1", and column 3 holds the counts.
    for (int state = 1; state < states; ++state)
        table->setCell(state, 0, TransitionHeader(state));
    for (int kind = 1; kind <= kinds; ++kind)
        table->setCell(0, kind, NumberedLabel(kind, QStringLiteral("druh")));
}
