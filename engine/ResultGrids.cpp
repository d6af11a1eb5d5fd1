/*
 * Writes the labels, headers and rows that several windows' grids share, and translates such
 * labels afterwards. Labels are composed in Czech from the forms below; TranslatedLabel later
 * recognises a finished text by its pattern, takes the numbers out and puts them into the
 * translated form. WriteFormedRows splits the filling of large grids into forming the texts in
 * parallel and writing them in row order on the calling thread.
 */
#include "engine/ResultGrids.h"

#include "engine/Language.h"
#include "numbers/NumberRules.h"
#include "numbers/ParallelWork.h"

#include <QRegularExpression>

#include <algorithm>
#include <exception>
#include <vector>

namespace {

// The labels composed of numbers (and of the typed time), as written into the grids: the numbers
// stand where the forms have %1 and %2. A translation keeps the numbers and may move them.
const QString kTransition = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "z %1do %2"));
// TranslatedLabel matches this form and the next two with patterns written out separately, so a
// form and its pattern must change together.
const QString kElementState = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "stav %1"));
const QString kNumbered = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "%1.%2"));
const QString kPair = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "%1. %2 a %3.druh prvku"));
// Each form must end in %1, because TranslatedLabel cuts off the last two characters to get the
// prefix.
const QString kTimeForms[] = {
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas t= %1")),
    QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "pro čas t= %1")),
};
// The words the numbered labels are made of.
[[maybe_unused]] const char* const kNumberedWords[] = {
    QT_TRANSLATE_NOOP("Velmora", "stav"),      QT_TRANSLATE_NOOP("Velmora", "druh"),
    QT_TRANSLATE_NOOP("Velmora", "druh prvků"), QT_TRANSLATE_NOOP("Velmora", "druh řady"),
    QT_TRANSLATE_NOOP("Velmora", "řada"),      QT_TRANSLATE_NOOP("Velmora", "druh podsystému"),
};

}  // namespace

QString TransitionHeader(int state) { return kTransition.arg(IntToStr(state), IntToStr(state - 1)); }

QString ElementStateHeader(int state) { return kElementState.arg(IntToStr(state)); }

QString SystemStateHeader(int state) { return NumberedLabel(state, QStringLiteral("stav")); }

QString PairLabel(int kind, const QString& kindWord, int elementKind)
{
    return kPair.arg(IntToStr(kind), kindWord, IntToStr(elementKind));
}

QString TranslatedLabel(const QString& czech)
{
    if (CurrentLanguage() == Language::Czech)
        return czech;
    // Whole texts go first; a text whose translation equals the Czech falls through to the
    // patterns.
    const QString whole = Translated(czech);
    if (whole != czech)
        return whole;
    static const QRegularExpression transition(QStringLiteral("^z (\\d+)do (\\d+)$"));
    static const QRegularExpression elementState(QStringLiteral("^stav (\\d+)$"));
    static const QRegularExpression pair(QStringLiteral("^(\\d+)\\. (.+) a (\\d+)\\.druh prvku$"));
    // The \D keeps a decimal such as 1.5 from being taken for a label.
    static const QRegularExpression numbered(QStringLiteral("^(\\d+)\\.(\\D.*)$"));
    QRegularExpressionMatch match;
    if ((match = transition.match(czech)).hasMatch())
        return Translated(kTransition).arg(match.captured(1), match.captured(2));
    if ((match = elementState.match(czech)).hasMatch())
        return Translated(kElementState).arg(match.captured(1));
    // This has to be tried before the numbered pattern, which matches pair labels too.
    if ((match = pair.match(czech)).hasMatch())
        return Translated(kPair).arg(match.captured(1), Translated(match.captured(2)), match.captured(3));
    if ((match = numbered.match(czech)).hasMatch())
        return Translated(kNumbered).arg(match.captured(1), Translated(match.captured(2)));
    for (const QString& form : kTimeForms) {
        // "Čas t= 100" gives the prefix "Čas t= " and the typed 100, which is kept as it is.
        const QString prefix = form.chopped(2);
        if (czech.startsWith(prefix))
            return Translated(form).arg(czech.mid(prefix.size()));
    }
    return czech;
}

QString NumberedLabel(int number, const QString& label) { return kNumbered.arg(IntToStr(number), label); }

QString TimeHeader(const QString& timeText) { return kTimeForms[0].arg(timeText); }

QString RiskTimeLabel(const QString& timeText) { return kTimeForms[1].arg(timeText); }

// The grid's size is left to the caller.
void WriteReliabilityHeader(SystemOutput& out, const QString& grid, const QString& timeText)
{
    out.setCell(grid, 0, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Stav")));
    out.setCell(grid, 1, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Čas t")));
    out.setCell(grid, 2, 0, TimeHeader(timeText));
    out.setCell(grid, 0, 1, QStringLiteral("0"));
    out.setCell(grid, 1, 1, QStringLiteral("1"));
    out.setCell(grid, 2, 1, QStringLiteral("1"));
}

void WritePowerTable(SystemOutput& out, const QString& table, int kinds, const QString& statesText)
{
    out.setRowCount(table, kinds + 1);
    out.setCell(table, 1, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků")));
    out.setCell(table, 2, 0, QStringLiteral("a"));
    out.setCell(table, 3, 0, QStringLiteral("b"));
    for (int kind = 1; kind <= kinds; ++kind) {
        out.setCell(table, 0, kind, NumberedLabel(kind, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "druh prvků"))));
        out.setCell(table, 3, kind, statesText);
    }
}

void WriteStateTable(SystemOutput& out, const QString& table, int kinds, int states)
{
    out.setRowCount(table, kinds + 1);
    // With 4 states there are 5 columns: the labels, the transitions from 1, 2 and 3 in columns 1
    // to 3, and the counts in column 4.
    out.setColumnCount(table, states + 1);
    out.setCell(table, states, 0, QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Počet prvků")));
    for (int state = 1; state < states; ++state)
        out.setCell(table, state, 0, TransitionHeader(state));
    for (int kind = 1; kind <= kinds; ++kind)
        out.setCell(table, 0, kind, NumberedLabel(kind, QStringLiteral("druh")));
}

void WriteFormedRows(SystemOutput& out, const QString& grid, int firstColumn, int rows, long long cost,
                     const std::function<void(int row, QStringList& texts)>& form,
                     const std::function<void(int row)>& after)
{
    // The fault is kept beside the texts, so cells formed before it can still be written.
    struct Formed {
        QStringList texts;
        std::exception_ptr fault;
    };
    // A negative row count is treated as none.
    std::vector<Formed> formed(static_cast<size_t>(std::max(rows, 0)));
    // Each item touches only its own slot, so the threads need no lock.
    ForEachItem(static_cast<long long>(formed.size()), cost, [&](long long i) {
        // Holding the fault here leaves it to the writing loop to report the topmost faulty row,
        // whichever row failed first in time.
        try {
            form(int(i) + 1, formed[size_t(i)].texts);
        } catch (...) {
            formed[size_t(i)].fault = std::current_exception();
        }
    });
    for (int row = 1; row <= rows; ++row) {
        const Formed& cells = formed[size_t(row - 1)];
        if (!cells.texts.isEmpty())
            out.setCells(grid, firstColumn, row, cells.texts);
        // Runs even for a row without texts, and before the rethrow, so a fault thrown here
        // replaces the one met in forming.
        if (after)
            after(row);
        // If row 3 of 5 faults, rows 1 and 2 stand complete, row 3 holds the cells formed before
        // the fault, and rows 4 and 5 are not written.
        if (cells.fault)
            std::rethrow_exception(cells.fault);
    }
}
