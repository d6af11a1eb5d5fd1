/*
 * Reads results and inputs back from the window's grids and collects a note wherever the numbers
 * contradict what a reliability model allows, such as a negative count or a reliability that grows
 * with time. The checks on inputs run before those on results: each note records its cells in
 * explained_, and the check of element times passes over cells found there, so an effect is not
 * reported again after its cause. Cells that hold no number are skipped. The curves are judged
 * from their points, not from a grid.
 */
#include "engine/ModelNotes.h"

#include "engine/Bounds.h"
#include "engine/Language.h"
#include "engine/ResultGrids.h"
#include "engine/SharedNames.h"

#include "numbers/Errors.h"
#include "numbers/NumberRules.h"

#include <QSet>
#include <QStringList>

#include <algorithm>
#include <optional>

// Lets QSet hold noted cells. It stands outside the unnamed namespace so that the set's template
// can find it through the type of its argument.
size_t qHash(const NotedCell& cell, size_t seed = 0) { return qHashMulti(seed, cell.grid, cell.column, cell.row); }

namespace {

// Every window names its result grids and its field of the number of states alike.
const QString& kReliability = SharedNames::Rn;
const QString& kElementTimes = SharedNames::MTab;
const QString& kSystemTimes = SharedNames::MSTab;
const QString& kStates = SharedNames::u;
const QString& kPlotState = SharedNames::StavKresli;
const QString& kCriticalState = SharedNames::KritStav;

// A list of places stays short: the first few, then how many there are.
constexpr int kListed = 5;

std::optional<long double> RealIn(const QString& text)
{
    // Tested first so that an empty cell or a word counts as no value instead of raising a
    // conversion error.
    if (!IsFloat(text))
        return std::nullopt;
    return StrToFloat(text);
}

QString Shown(long double value) { return FloatToStr(value); }

// {2}, {1, 2}, {1, …, 5}: the states from `from` up to the best state z.
QString Subset(int from, int z)
{
    if (from >= z)
        return QStringLiteral("{%1}").arg(z);
    if (from + 1 == z)
        return QStringLiteral("{%1, %2}").arg(from).arg(z);
    return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "{%1, …, %2}"))).arg(from).arg(z);
}

QString Listed(const QStringList& items)
{
    // Five items are listed in full; of six, the first five are shown, followed by the total 6,
    // not by the number left out.
    if (items.size() <= kListed)
        return items.join(QStringLiteral(", "));
    return items.mid(0, kListed).join(QStringLiteral(", ")) +
           Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", " a další (celkem %1)"))).arg(items.size());
}

QString NumberList(const QList<int>& numbers)
{
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return Listed(texts);
}

// Serves one call: it keeps references to the caller's objects, and its notes and explained cells
// only grow.
class Notes {
public:
    Notes(const SystemDescription& window, const SystemInput& in, const std::function<bool(const QString&)>& shown,
          const CurvePoints& curves)
        : window_(window), tables_(window.intensities), in_(in), shown_(shown), curves_(curves)
    {
    }

    QList<ModelNote> all()
    {
        // Inputs alone raise no note: with no result grid shown, even a negative count is passed
        // over.
        if (!anyResultShown())
            return {};
        if (!tables_.stateTable.isEmpty()) {
            negativeCounts();
            fallingIntensities();
        }
        risingWithState();
        negativeElementTimes();
        negativeSystemTimes();
        curveRises(0, Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Křivka spolehlivostní funkce stavu %1"))).arg(in_.fieldText(kPlotState).trimmed()));
        curveRises(1, Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Křivka limitní spolehlivostní funkce stavu %1")))
                          .arg(in_.fieldText(kPlotState).trimmed()));
        riskFalls();
        return notes_;
    }

private:
    bool anyResultShown() const
    {
        for (const ResultTable& result : window_.results)
            if (shown_(result.grid))
                return true;
        return false;
    }

    std::optional<long double> cell(const QString& grid, int column, int row) const
    {
        // A place beyond the grid's present size is no value, so a check may ask for cells a
        // smaller grid does not have. Only the upper bounds are tested; column and row must not be
        // negative.
        if (column >= in_.columnCount(grid) || row >= in_.rowCount(grid))
            return std::nullopt;
        return RealIn(in_.cellText(grid, column, row));
    }

    QString label(const QString& grid, int row) const
    {
        // A row with a blank label is named by its number.
        const QString text = in_.cellText(grid, 0, row).trimmed();
        return text.isEmpty() ? Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "%1. řádek"))).arg(row) : TranslatedLabel(text);
    }

    bool powerForm() const { return in_.isChecked(tables_.formBox); }
    QString intensityTable() const { return powerForm() ? tables_.powerTable : tables_.stateTable; }

    // The states the last computation wrote its element sojourn times for, or the typed ones
    // within what any table may hold.
    int bestState() const
    {
        // Column 0 holds the labels and state s stands in column s, so a grid of 4 columns gives z
        // = 3.
        if (shown_(kElementTimes))
            return in_.columnCount(kElementTimes) - 1;
        try {
            // The field counts the states from 0, so a typed 4 gives the best state 3. The
            // subtraction is done in 64 bits so that the smallest integer cannot overflow, and the
            // result is held between 0 and kMaxStates - 1.
            return int(std::clamp(qint64(StrToInt(in_.fieldText(kStates))) - 1, qint64(0), qint64(kMaxStates - 1)));
        } catch (const EConvertError&) {
            // With z = 0 the loops over the intensities have no states to compare, so an
            // unreadable number of states raises no note of its own.
            return 0;
        }
    }

    // The kinds the intensity table holds, as far as the last computation wrote them.
    int kindRows() const
    {
        // Row 0 is the heading. When element times are shown, the smaller of the two grids
        // decides, so kinds added to the intensity table since then are left out.
        int rows = in_.rowCount(intensityTable()) - 1;
        if (shown_(kElementTimes))
            rows = std::min(rows, in_.rowCount(kElementTimes) - 1);
        return rows;
    }

    void add(const QString& text, const QList<NotedCell>& cells)
    {
        notes_ << ModelNote{text, cells};
        for (const NotedCell& cell : cells)
            explained_.insert(cell);
    }

    void negativeCount(const QString& grid, int column, int rows)
    {
        for (int row = 1; row <= rows; ++row) {
            const std::optional<long double> count = cell(grid, column, row);
            // Written as a negated comparison so that a value that is not a number is skipped as
            // well.
            if (!count || !(*count < 0))
                continue;
            // The texts go in through a single arg call, which fills the places in one pass: a
            // typed label that contains "%2" is not taken for a place to fill. Row 0 gives the
            // column's heading.
            add(Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "%1: „%2“ je %3, méně než 0. Kontroly okna takový počet propustí, ale žádný systém "
                               "nemá záporný počet prvků ani podsystémů.")))
                    .arg(label(grid, row), in_.cellText(grid, column, 0), Shown(*count)),
                {{grid, column, row}});
        }
    }

    void negativeCounts()
    {
        if (!tables_.kindTable.isEmpty())
            negativeCount(tables_.kindTable, tables_.kindCountColumn, in_.rowCount(tables_.kindTable) - 1);
        const int z = bestState();
        // In the state form the count stands behind λ(1) … λ(z), which fill columns 1 to z: for z
        // = 3 it is in column 4.
        negativeCount(intensityTable(), powerForm() ? tables_.countColumn : z + 1, kindRows());
    }

    // λ(1) … λ(z) of one kind as the computation stores them, or nothing where one cannot be read.
    std::optional<QList<double>> intensities(int row, int z) const
    {
        // The leading 0 only shifts the list so that lambda[s] is λ(s); the comparison starts at
        // state 1.
        QList<double> lambda{0.0};
        if (powerForm()) {
            const std::optional<long double> a = cell(tables_.powerTable, tables_.aColumn, row);
            const std::optional<long double> b = cell(tables_.powerTable, tables_.bColumn, row);
            if (!a || !b)
                return std::nullopt;
            // With a = 2 and b = 1 the powers are λ(1) = 1, λ(2) = 2 and λ(3) = 4. If one power
            // fails, the whole kind is dropped, not just that state.
            try {
                for (int s = 1; s <= z; ++s)
                    lambda << Store(Power(Store(*a), Store(s - Store(*b))));
            } catch (const VelmoraError&) {
                return std::nullopt;
            }
            return lambda;
        }
        for (int s = 1; s <= z; ++s) {
            const std::optional<long double> value = cell(tables_.stateTable, s, row);
            // One unreadable cell drops the kind, so a row filled in only partly gets no note
            // about falling intensities.
            if (!value)
                return std::nullopt;
            lambda << Store(*value);
        }
        return lambda;
    }

    void fallingIntensities()
    {
        const int z = bestState();
        for (int row = 1; row <= kindRows(); ++row) {
            const std::optional<QList<double>> lambda = intensities(row, z);
            if (!lambda)
                continue;
            QList<int> falls;
            QStringList pairs;
            QList<NotedCell> cells;
            for (int s = 1; s < z; ++s) {
                // Neighbours are compared up to s = z - 1, and equal ones are no fall. For 0.2,
                // 0.5, 0.3 with z = 3 only s = 2 is noted, as λ(2) = 0.5 > λ(3) = 0.3.
                if (!((*lambda)[s] > (*lambda)[s + 1]))
                    continue;
                falls << s;
                pairs << QStringLiteral("λ(%1) = %2 > λ(%3) = %4")
                             .arg(s)
                             .arg(Shown((*lambda)[s]))
                             .arg(s + 1)
                             .arg(Shown((*lambda)[s + 1]));
                // In the power form all intensities of a kind come from one row, so its cell of a
                // is marked once however many falls there are. In the state form both neighbours
                // are marked; falls at 1 and 2 therefore list column 2 twice.
                if (powerForm()) {
                    if (cells.isEmpty())
                        cells << NotedCell{tables_.powerTable, tables_.aColumn, row};
                } else {
                    cells << NotedCell{tables_.stateTable, s, row} << NotedCell{tables_.stateTable, s + 1, row};
                }
                // A fall after state s shows up as a negative mean time in that state. Marking the
                // cell here is what keeps negativeElementTimes from reporting it again.
                if (shown_(kElementTimes) && row < in_.rowCount(kElementTimes))
                    cells << NotedCell{kElementTimes, s, row};
            }
            if (falls.isEmpty())
                continue;
            // One note for each kind gathers all its falls.
            add(fallText(label(intensityTable(), row), pairs, falls, z), cells);
        }
    }

    static QString fallText(const QString& kind, const QStringList& pairs, const QList<int>& falls, int z)
    {
        const QString head =
            Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "%1: intenzita přechodu klesá se stavem (%2)."))).arg(kind, Listed(pairs));
        if (falls.size() == 1) {
            // For s = 2 and z = 3 the sentence says that {2, 3} comes out less reliable than {3}.
            const int s = falls.first();
            return head + Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", " Spolehlivost podmnožiny stavů %1 je pak menší než spolehlivost podmnožiny "
                                         "%2, kterou obsahuje, což žádný prvek mít nemůže; střední doba setrvání prvku "
                                         "ve stavu %3 vychází záporná.")))
                              .arg(Subset(s, z), Subset(s + 1, z))
                              .arg(s);
        }
        // With several falls the subsets are written with a general u, and the states where it
        // happens are listed after them.
        return head + Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", " Spolehlivost podmnožiny stavů {u, …, %1} je pak menší než spolehlivost "
                                     "podmnožiny {u + 1, …, %1}, kterou obsahuje, pro u = %2, což žádný prvek mít "
                                     "nemůže; střední doby setrvání prvku v těchto stavech vycházejí záporné.")))
                          .arg(z)
                          .arg(NumberList(falls));
    }

    // Rn lists state 0 in row 1 and state s in row s + 1, its value at t in column 2.
    void risingWithState()
    {
        if (!shown_(kReliability))
            return;
        const int rows = in_.rowCount(kReliability);
        // The heading and the row of state 0 are taken off: 5 rows give z = 3.
        const int z = rows - 2;
        QStringList rises;
        QList<int> states;
        QList<NotedCell> cells;
        // Starts at row 2, the first that has a state below it to compare with: state 1 against
        // state 0.
        for (int row = 2; row < rows; ++row) {
            const std::optional<long double> below = cell(kReliability, 2, row - 1);
            const std::optional<long double> value = cell(kReliability, 2, row);
            // Both values pass through Store before they are compared, and equal values are no
            // rise.
            if (!below || !value || !(Store(*value) > Store(*below)))
                continue;
            rises << QStringLiteral("R(t, %1) = %2 > R(t, %3) = %4")
                         .arg(row - 1)
                         .arg(Shown(*value))
                         .arg(row - 2)
                         .arg(Shown(*below));
            // The lower state of the pair is kept: a rise at row 3 is R(t, 2) > R(t, 1) and stores
            // 1, from which the text below builds {2, …, z} and {1, …, z}.
            states << row - 2;
            cells << NotedCell{kReliability, 2, row - 1} << NotedCell{kReliability, 2, row};
        }
        if (rises.isEmpty())
            return;
        const QString subsets =
            states.size() == 1
                ? Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "podmnožina stavů %1 by byla spolehlivější než podmnožina %2, která ji obsahuje")))
                      .arg(Subset(states.first() + 1, z), Subset(states.first(), z))
                : Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "podmnožina stavů {s + 1, …, %1} by byla spolehlivější než podmnožina {s, …, %1}, "
                                 "která ji obsahuje")))
                      .arg(z);
        // All rises share one note, unlike the falling intensities, because this grid describes
        // the system and not single kinds.
        add(Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Spolehlivostní funkce roste se stavem (%1): %2, což nemůže nastat.")))
                .arg(Listed(rises), subsets),
            cells);
    }

    void negativeElementTimes()
    {
        if (!shown_(kElementTimes))
            return;
        QStringList places;
        QList<NotedCell> cells;
        for (int row = 1; row < in_.rowCount(kElementTimes); ++row)
            for (int column = 1; column < in_.columnCount(kElementTimes); ++column) {
                const NotedCell at{kElementTimes, column, row};
                const std::optional<long double> value = cell(kElementTimes, column, row);
                // Passes over cells that a note on falling intensities has already marked, so what
                // is left are negative times with no such explanation, for instance where the
                // intensities could not be read.
                if (!value || !(*value < 0) || explained_.contains(at))
                    continue;
                // The value is quoted as the grid shows it, not formatted anew from the number.
                places << Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "%1 ve stavu %2 (%3)"))).arg(label(kElementTimes, row)).arg(column).arg(
                    in_.cellText(kElementTimes, column, row));
                cells << at;
            }
        if (places.isEmpty())
            return;
        add(Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Střední doba setrvání prvku vychází záporná: %1. Doba setrvání nemůže být záporná.")))
                .arg(Listed(places)),
            cells);
    }

    // MSTab has state s in column s - 1 and one more column that is never written.
    void negativeSystemTimes()
    {
        if (!shown_(kSystemTimes))
            return;
        // The unwritten last column is taken off: 4 columns give the states 1 to 3, in columns 0
        // to 2.
        const int z = in_.columnCount(kSystemTimes) - 1;
        QList<int> states;
        QStringList places;
        QList<NotedCell> cells;
        for (int column = 0; column < z; ++column) {
            const std::optional<long double> value = cell(kSystemTimes, column, 1);
            if (!value || !(*value < 0))
                continue;
            // Column 0 is state 1, so state 0 has no place in this grid.
            states << column + 1;
            places << Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "ve stavu %1 (%2)"))).arg(column + 1).arg(in_.cellText(kSystemTimes, column, 1));
            cells << NotedCell{kSystemTimes, column, 1};
        }
        if (states.isEmpty())
            return;
        const QString subsets = states.size() == 1
                                    ? Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "v podmnožině stavů %1 setrval kratší dobu než v podmnožině %2, kterou "
                                                     "obsahuje")))
                                          .arg(Subset(states.first(), z), Subset(states.first() + 1, z))
                                    : Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "v podmnožině stavů {s, …, %1} setrval kratší dobu než v podmnožině "
                                                     "{s + 1, …, %1}, kterou obsahuje")))
                                          .arg(z);
        add(Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Střední doba setrvání systému vychází záporná %1: systém by %2, což nemůže nastat.")))
                .arg(Listed(places), subsets),
            cells);
    }

    // The first place where a curve goes the wrong way, as its points are.
    static std::optional<int> firstTurn(const QList<QPointF>& points, bool rising)
    {
        // Gives the index of the later point of the first wrong step: for y = 1, 0.9, 0.95 and a
        // curve that must not rise it is 2. Equal neighbours are no turn, there is no tolerance,
        // and fewer than two points give nothing.
        for (int i = 1; i < points.size(); ++i)
            if (rising ? points[i].y() > points[i - 1].y() : points[i].y() < points[i - 1].y())
                return i;
        return std::nullopt;
    }

    static QString step(const QList<QPointF>& points, int i)
    {
        // Needs i of at least 1, since it reads the point before; firstTurn returns no smaller
        // index.
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "z %1 v čase %2 na %3 v čase %4")))
            .arg(Shown(points[i - 1].y()), Shown(points[i - 1].x()), Shown(points[i].y()), Shown(points[i].x()));
    }

    void curveRises(int curve, const QString& name)
    {
        const QList<QPointF>& points = curves_[size_t(curve)];
        // Only the first rise is reported, even if the curve rises several times. The cell list is
        // empty because the fault lies in the curve's points and there is no grid cell to mark.
        if (const std::optional<int> at = firstTurn(points, true))
            add(Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "%1 roste s časem (%2). Spolehlivost s časem růst nemůže."))).arg(name, step(points, *at)),
                {});
    }

    void riskFalls()
    {
        // Index 2 is the risk curve, which must not fall, so the search runs in the opposite
        // direction to that for curves 0 and 1.
        const QList<QPointF>& points = curves_[2];
        if (const std::optional<int> at = firstTurn(points, false))
            add(Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Křivka funkce rizika pro kritický stav %1 klesá s časem (%2). Riziko, že systém "
                               "klesne pod kritický stav, s časem ubývat nemůže.")))
                    .arg(in_.fieldText(kCriticalState).trimmed(), step(points, *at)),
                {});
    }

    // The members up to curves_ are references, and tables_ points into the same description as
    // window_; all of them must outlive the object.
    const SystemDescription& window_;
    const IntensityTables& tables_;
    const SystemInput& in_;
    const std::function<bool(const QString&)>& shown_;
    const CurvePoints& curves_;
    QList<ModelNote> notes_;
    QSet<NotedCell> explained_;
};

}  // namespace

QList<ModelNote> ModelNotes(const SystemDescription& window, const SystemInput& in,
                            const std::function<bool(const QString&)>& shown, const CurvePoints& curves)
{
    // A new object for each call, so no note or explained cell is carried over from an earlier
    // one.
    return Notes(window, in, shown, curves).all();
}

QStringList NoteTexts(const QList<ModelNote>& notes)
{
    QStringList texts;
    for (const ModelNote& note : notes)
        texts << note.text;
    return texts;
}
