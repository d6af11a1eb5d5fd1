/*
 * Handles the layout, clear and compute buttons, and refuses bad input before anything is
 * calculated. Button2 checks the fields, raises IntensitiesReady and lays out one of two grids, as
 * VolbaIntenzit chooses; Button3 checks fields and cells again, since they can be edited in
 * between, and then hands over to runChain. The number tests come first, so that later checks can
 * read the cells as numbers. checkKindCounts also fills the fractions the chain works with, so it
 * must stay ahead of runChain.
 */
#include "parallel/TForm3.h"

#include "toolkit/Bounds.h"
#include "toolkit/FieldChecks.h"
#include "toolkit/FieldReaders.h"
#include "toolkit/Forms.h"
#include "toolkit/GuardedHandler.h"
#include "toolkit/KindTables.h"
#include "toolkit/ResultTexts.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "parallel/KindTable.h"

#include <QCheckBox>
#include <QLineEdit>

#include <algorithm>

// ---- the intensity tables ----

bool TForm3::kindsForm() const { return VolbaIntenzit->isChecked(); }

// The box is read afresh on each call; nothing remembers which grid the layout button filled.
StringGrid* TForm3::activeTable() const { return kindsForm() ? tabulka : Tab2; }

// The a^(u-b) table has its three columns whatever the number of states; the state-by-state
// table has one column per transition and the count column.
int TForm3::activeDataColumns(int states) const { return kindsForm() ? 3 : states; }

void TForm3::Button2Click()
{
    RunGuarded([this] {
        checkLayoutInputs();
        IntensitiesReady = true;
        const int kinds = IntOf(PocetDruhu);
        // No state count goes in here, as the a^(u-b) table has no column per state; the other
        // layout repeats the check with the real count.
        RequireKindTable(0, kinds);
        if (kindsForm())
            layOutKindsTable(kinds);
        else
            layOutStatesTable(kinds);
    });
}

void TForm3::checkLayoutInputs()
{
    // A text that is no number and a value not above 0 share one message, except for the risk.
    const struct {
        QLineEdit* field;
        QString notANumber;
        QString notPositive;
    } rules[] = {
        {cas, QStringLiteral("Čas vyplněn nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"),
         {}},
        {DobaProvozu, QStringLiteral("Doba provozu vyplněna nesprávně, musí být zadáno kladné číslo!"), {}},
        {PocetPrvku, QStringLiteral("Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!"), {}},
        {PocetDruhu, NoKindsMessage(), {}},
        {KritStav, QStringLiteral("Kritický stav vyplněn nesprávně, musí být zadáno kladné číslo!"), {}},
        {u, QStringLiteral("Počet stavů vyplněn nesprávně, musí být zadáno kladné číslo!"), {}},
        {PovoleneRiziko,
         QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno číslo z intervalu <0,1>! Desetinné číslo "
                        "musí být zadáno s čárkou!"),
         QStringLiteral("Povolené riziko vyplněno nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být "
                        "zadáno s čárkou!")},
    };
    std::vector<FieldCheck> checks;
    // Each field queues two checks, the number test ahead of the sign test.
    for (const auto& rule : rules) {
        checks.push_back({IsNumberTest(rule.field), rule.notANumber});
        checks.push_back({PositiveTest(rule.field), rule.notPositive.isEmpty() ? rule.notANumber : rule.notPositive});
    }
    RequireAll(checks);
}

void TForm3::layOutKindsTable(int kinds)
{
    tabulka->show();
    Tab2->hide();
    WritePowerTable(tabulka, kinds, u->text());
}

void TForm3::layOutStatesTable(int kinds)
{
    Tab2->show();
    tabulka->hide();
    const int states = IntOf(u);
    // Checked before the cells are written, because the columns grow with the state count: 4
    // states take three transition columns and one for the counts.
    RequireKindTable(states, kinds);
    WriteStateTable(Tab2, kinds, states);
}

void TForm3::Button4Click()
{
    RunGuarded([this] {
        const int kinds = IntOf(PocetDruhu);
        const int states = IntOf(u);
        // Both grids are cleared, whichever one is in use, and IntensitiesReady is left as it is.
        tabulka->clearCells(states, kinds);
        Tab2->clearCells(states, kinds);
    });
}

// ---- "Počítej" ----

void TForm3::Button3Click()
{
    RunGuarded([this] {
        Form6->ClearCurves();
        checkPlotInputs();
        checkTableCells();
        if (!IntensitiesReady)
            Refuse(QStringLiteral("Nejdříve nastavte intenzity tlačítkem Zadat počet a intenzitu přechodu stejných prvků !"));
        // Needs cells already known to be numbers, and leaves KindFractions ready for the chain,
        // which does not compute them itself.
        checkKindCounts();
        checkPositiveIntensities();
        checkNonNegativeFields();
        runChain();
        // Reached only when the chain ran to its end, so each finished computation asks for a new
        // press of the layout button.
        IntensitiesReady = false;
    });
}

void TForm3::checkPlotInputs()
{
    RequireAll({
        {IsNumberTest(CasKresli),
         QStringLiteral("Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!")},
        {PositiveTest(CasKresli), QStringLiteral("Čas pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo! "
                                                 "Desetinné číslo musí být zadáno s čárkou!")},
    });
    // The range is known to be a positive number by now, so it can be converted and measured
    // against the step.
    RequirePlotSize(RealOf(CasKresli), PlotStep);
    RequireAll({
        {IsNumberTest(StavKresli), QStringLiteral("Stav pro vykreslení musí být celé kladné číslo menší než počet stavů systému!")},
        {[this] {
             // Read inside the lambda, so the text is converted only when this test runs. With 4
             // states the values 1 to 3 pass and 4 is refused.
             const long double state = RealOf(StavKresli);
             return state > 0 && state < IntOf(u);
         },
         QStringLiteral("Stav pro vykreslení vyplněn nesprávně, musí být zadáno kladné číslo menší jak počet stavů!")},
    });
}

void TForm3::checkTableCells()
{
    const int kinds = IntOf(PocetDruhu);
    const int columns = activeDataColumns(IntOf(u));
    const StringGrid* table = activeTable();
    // Row 0 and column 0 are left out. In the state table with u = 4, columns 1 to 3 are
    // intensities and column 4 is the count.
    for (int row = 1; row <= kinds; ++row)
        for (int column = 1; column <= columns; ++column)
            if (!IsNumber(table, column, row))
                Refuse(QStringLiteral("Intenzity přechodu zadány nesprávně, musí být zadána čísla! Desetinné číslo musí "
                                      "být zadáno s čárkou!"));
}

void TForm3::checkKindCounts()
{
    const int elements = IntOf(PocetPrvku);
    repaint();
    // Sums the counts as whole numbers, so the comparison is exact: 3 and 7 match 10 elements
    // without relying on the fractions 0.3 and 0.7.
    SpopocitejQ();
    if (KindCountSum != elements)
        Refuse(QStringLiteral("Součet prvků jednotlivých druhů neodpovídá celkovému počtu prvků v systému!"));
}

void TForm3::checkPositiveIntensities()
{
    const int kinds = IntOf(PocetDruhu);
    // In the a^(u-b) table only a is an intensity; in the other every cell is, counts included.
    const bool kindsTable = kindsForm();
    // Column 1 of the a^(u-b) table holds the counts and column 3 holds b, so b may be zero or
    // negative there.
    const int firstColumn = kindsTable ? 2 : 1;
    const int lastColumn = kindsTable ? 2 : IntOf(u);
    const StringGrid* table = activeTable();
    for (int row = 1; row <= kinds; ++row)
        for (int column = firstColumn; column <= lastColumn; ++column)
            if (!(RealOf(table, column, row) > 0))
                Refuse(QStringLiteral("Intenzita přechodu musí být číslo větší jak 0! Desetinné číslo musí být zadáno "
                                      "s čárkou!"));
}

void TForm3::checkNonNegativeFields()
{
    // The fields may have changed since the layout, so they are tested again, here with zero
    // allowed.
    RequireAll({
        {NonNegativeTest(cas), QStringLiteral("Čas musí být nezáporný! Desetinné číslo musí být zadáno s čárkou!")},
        {NonNegativeTest(PovoleneRiziko),
         QStringLiteral("Povolené riziko musí být nezáporné! Desetinné číslo musí být zadáno s čárkou!")},
        {NonNegativeTest(KritStav), QStringLiteral("Kritický stav musí být nezáporný!")},
        {NonNegativeTest(DobaProvozu), QStringLiteral("Doba provozu musí být nezáporná!")},
        {NonNegativeTest(u), QStringLiteral("Počet stavů musí být nezáporný!")},
        {NonNegativeTest(PocetDruhu), QStringLiteral("Počet druhů musí být nezáporný!")},
        {NonNegativeTest(PocetPrvku), QStringLiteral("Počet prvků musí být nezáporný!")},
    });
    // 0 elements of 0 kinds pass the count check, but leave nothing to compute.
    if (IntOf(PocetDruhu) == 0)
        Refuse(NoKindsMessage());
}
