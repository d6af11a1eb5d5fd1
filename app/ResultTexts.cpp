/*
 * Composes the numbered headings that several grids share and fills the first two rows of a
 * reliability grid with fixed texts and the typed time.
 */
#include "app/ResultTexts.h"

#include "app/StringGrid.h"
#include "numbers/NumberRules.h"

QString TransitionHeader(int state)
{
    // No space stands before "do": state 2 gives "z 2do 1".
    return QStringLiteral("z ") + IntToStr(state) + QStringLiteral("do") + QStringLiteral(" ") + IntToStr(state - 1);
}

QString ElementStateHeader(int state) { return QStringLiteral("stav ") + IntToStr(state); }

QString SystemStateHeader(int state) { return NumberedLabel(state, QStringLiteral("stav")); }

QString NumberedLabel(int number, const QString& label) { return IntToStr(number) + QStringLiteral(".") + label; }

void WriteReliabilityHeader(StringGrid* grid, const QString& timeText)
{
    grid->setCell(0, 0, QStringLiteral("Stav"));
    grid->setCell(1, 0, QStringLiteral("Čas t"));
    grid->setCell(2, 0, QStringLiteral("Čas t= ") + timeText);
    // Row 1 belongs to state 0, one below the heading row.
    grid->setCell(0, 1, QStringLiteral("0"));
    grid->setCell(1, 1, QStringLiteral("1"));
    grid->setCell(2, 1, QStringLiteral("1"));
}
