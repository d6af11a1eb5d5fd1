#include "engine/ResultGrids.h"

#include "numbers/NumberRules.h"

QString TransitionHeader(int state)
{
    return QStringLiteral("z ") + IntToStr(state) + QStringLiteral("do") + QStringLiteral(" ") + IntToStr(state - 1);
}

QString ElementStateHeader(int state) { return QStringLiteral("stav ") + IntToStr(state); }

QString SystemStateHeader(int state) { return NumberedLabel(state, QStringLiteral("stav")); }

QString NumberedLabel(int number, const QString& label) { return IntToStr(number) + QStringLiteral(".") + label; }

void WriteReliabilityHeader(SystemOutput& out, const QString& grid, const QString& timeText)
{
    out.setCell(grid, 0, 0, QStringLiteral("Stav"));
    out.setCell(grid, 1, 0, QStringLiteral("Čas t"));
    out.setCell(grid, 2, 0, QStringLiteral("Čas t= ") + timeText);
    out.setCell(grid, 0, 1, QStringLiteral("0"));
    out.setCell(grid, 1, 1, QStringLiteral("1"));
    out.setCell(grid, 2, 1, QStringLiteral("1"));
}

void WritePowerTable(SystemOutput& out, const QString& table, int kinds, const QString& statesText)
{
    out.setRowCount(table, kinds + 1);
    out.setCell(table, 1, 0, QStringLiteral("Počet prvků"));
    out.setCell(table, 2, 0, QStringLiteral("a"));
    out.setCell(table, 3, 0, QStringLiteral("b"));
    for (int kind = 1; kind <= kinds; ++kind) {
        out.setCell(table, 0, kind, NumberedLabel(kind, QStringLiteral("druh prvků")));
        out.setCell(table, 3, kind, statesText);
    }
}

void WriteStateTable(SystemOutput& out, const QString& table, int kinds, int states)
{
    out.setRowCount(table, kinds + 1);
    out.setColumnCount(table, states + 1);
    out.setCell(table, states, 0, QStringLiteral("Počet prvků"));
    for (int state = 1; state < states; ++state)
        out.setCell(table, state, 0, TransitionHeader(state));
    for (int kind = 1; kind <= kinds; ++kind)
        out.setCell(table, 0, kind, NumberedLabel(kind, QStringLiteral("druh")));
}
