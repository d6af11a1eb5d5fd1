#pragma once
// What the windows' tables of faults and limits share: the texts a press must leave behind, a
// press that must end in time, and the step-by-step critical-time loop the searches answer to.
#include "support/QtPrinters.h"
#include "support/WindowDriver.h"
#include "support/WindowMessages.h"

#include "numbers/NumberRules.h"

#include <gtest/gtest.h>
#include <QElapsedTimer>
#include <QPair>

#include <cctype>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <functional>
#include <optional>

// A text typed into a cell of a grid.
struct TypedCell {
    QString grid;
    int column;
    int row;
    QString text;
};

inline void TypeCells(WindowDriver& driver, const QList<TypedCell>& cells)
{
    for (const TypedCell& cell : cells)
        driver.typeCell(cell.grid, cell.column, cell.row, cell.text);
}

// A text a press leaves: a cell of a grid, or, with the column -1, the text of an edit field.
struct ShownText {
    QString control;
    int column;
    int row;
    QString text;
};

inline void ExpectShown(const WindowDriver& driver, const QList<ShownText>& texts)
{
    for (const ShownText& shown : texts) {
        const QString actual =
            shown.column < 0 ? driver.text(shown.control) : driver.cell(shown.control, shown.column, shown.row);
        EXPECT_EQ(actual, shown.text) << shown.control.toStdString() << " (" << shown.column << ", " << shown.row
                                      << ")";
    }
}

// The boxes of the last press: the window's messages first and, when `endsInError`, the error box
// as the last of them.
inline void ExpectBoxKinds(const WindowDriver& driver, bool endsInError)
{
    const auto& boxes = driver.lastBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        EXPECT_EQ(boxes[i].critical, endsInError && i == boxes.size() - 1) << "box " << i;
}

// A press that has to come back, and soon: no input may make a handler run on and on.
inline QStringList PressInTime(WindowDriver& driver, const QString& button, qint64 limitMs = 10000)
{
    QElapsedTimer timer;
    timer.start();
    const QStringList boxes = driver.press(button);
    EXPECT_LT(timer.elapsed(), limitMs) << button.toStdString();
    return boxes;
}

// What every limits case checks of its press: the boxes in order and their kinds, how many of the
// chain's result grids (in the order the chain shows them) are visible, and the texts left.
inline void ExpectPressOutcome(WindowDriver& driver, const QString& button, const QStringList& boxes,
                               bool endsInError, const QStringList& chainGrids, int gridsShown,
                               const QList<ShownText>& shown)
{
    EXPECT_EQ(PressInTime(driver, button), boxes);
    ExpectBoxKinds(driver, endsInError);
    for (int i = 0; i < chainGrids.size(); ++i)
        EXPECT_EQ(driver.visible(chainGrids[i]), i < gridsShown) << chainGrids[i].toStdString();
    ExpectShown(driver, shown);
}

// One press at or past the limits, as every window's table of them writes it: what is typed
// after the window's layouts, and what the press leaves. A field left unnamed keeps its default:
// nothing typed, no box, no result grid shown, the layout flag still set.
struct LimitCase {
    const char* name;
    QList<QPair<QString, QString>> fields = {};  // typed after the layouts
    QList<TypedCell> cells = {};                  // typed after the layouts
    bool powerForm = false;                       // the intensities laid out in the a^(u-b) form
    QList<QStringList> tableRows = {};            // when given, the intensity rows instead of the system's own
    QStringList boxes = {};                       // every box of the press, in order
    bool endsInError = false;                     // the last box is the error box
    int gridsShown = 0;                           // how many of the chain's grids the press left visible
    QList<ShownText> shown = {};
    bool chainEnded = false;  // the chain ran to its end and cleared the layout flag
};

// The cases every window answers alike, run beside each window's own table of limits: no state
// to plot is both positive and below the number of states.
inline const std::vector<LimitCase>& SharedLimitCases()
{
    static const std::vector<LimitCase> cases = {
        {.name = "states -2147483648", .fields = {{"u", "-2147483648"}}, .boxes = {kPlotStateOutside}},
        {.name = "plotted state 2147483647", .fields = {{"StavKresli", "2147483647"}}, .boxes = {kPlotStateOutside}},
        {.name = "plotted state -2147483648", .fields = {{"StavKresli", "-2147483648"}}, .boxes = {kPlotStateOutside}},
    };
    return cases;
}

// The cases the two windows built of subsystems (series-parallel and parallel-series) answer
// alike: a critical state below 1 refused by the risk step, a time whose normalised value is too
// large for 4 decimals (exp(−t³) is 0 there), and operation times past the doubles or near them.
inline const std::vector<LimitCase>& SubsystemLimitCases()
{
    static const std::vector<LimitCase> cases = {
        {.name = "critical state -2147483648",
         .fields = {{"KritStav", "-2147483648"}},
         .boxes = {kCriticalNotPositive},
         .gridsShown = 5,
         .shown = {{"FunkceRizika", 1, 1, ""}},
         .chainEnded = true},
        {.name = "a time of 1E300",
         .fields = {{"cas", "1E300"}},
         .boxes = {kInvalid},
         .endsInError = true,
         .gridsShown = 1,
         .shown = {{"LimRn", 2, 0, "Čas t= 1E300"}, {"LimRn", 2, 2, "0"}}},
        {.name = "an operation time of 1E400",
         .fields = {{"DobaProvozu", "1E400"}},
         .boxes = {kOverflow},
         .endsInError = true,
         .gridsShown = 2},
        // The integral h·S with h = 1E300/999 is too large for 4 decimals.
        {.name = "an operation time of 1E300",
         .fields = {{"DobaProvozu", "1E300"}},
         .boxes = {kInvalid},
         .endsInError = true,
         .gridsShown = 2},
    };
    return cases;
}

inline void PrintTo(const LimitCase& c, std::ostream* out) { *out << c.name; }

// A case's name as a test name: its letters and digits, everything else an underscore.
inline std::string LimitCaseName(const testing::TestParamInfo<LimitCase>& info)
{
    std::string name;
    for (const char ch : std::string(info.param.name))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

inline void TypeLimitInputs(WindowDriver& driver, const LimitCase& c)
{
    for (const auto& [field, text] : c.fields)
        driver.type(field, text);
    TypeCells(driver, c.cells);
}

inline void ExpectLimitOutcome(WindowDriver& driver, const QString& button, const QStringList& chainGrids,
                               const LimitCase& c)
{
    ExpectPressOutcome(driver, button, c.boxes, c.endsInError, chainGrids, c.gridsShown, c.shown);
}

// The critical-time loop taken literally: tau starts at 0 and moves on by `step`, each sum formed
// in extended precision and stored as a double, for at most `maxSteps` evaluations of the risk.
// `evaluateFirst` evaluates at tau and then steps, reporting the time after the step; otherwise
// the loop steps first and reports the time it evaluated. The risk is known to stay below the
// permitted risk before `quietUntil`, so it is not evaluated there (the times still step one by one).
inline std::optional<double> LiteralCriticalTime(long double step, bool evaluateFirst, double permittedRisk,
                                                 long long maxSteps, double quietUntil,
                                                 const std::function<long double(double)>& risk)
{
    // The times stay far inside the doubles, so storing a sum is a plain conversion.
    auto next = [step](double tau) { return static_cast<double>(static_cast<long double>(tau) + step); };
    double tau = 0.0;
    for (long long evaluation = 0; evaluation < maxSteps; ++evaluation) {
        const double evaluated = evaluateFirst ? tau : next(tau);
        const bool reached = evaluated >= quietUntil && risk(evaluated) >= permittedRisk;
        tau = evaluateFirst ? next(tau) : evaluated;
        if (reached)
            return tau;
    }
    return std::nullopt;
}

// A critical time as KritCas shows it.
inline QString CriticalTimeText(double tau)
{
    return FloatToStr(RoundTo(tau, -4));
}

// A system of one element against the search's hundred million steps: its risk 1 − e^(−λτ)
// reaches 0,5 at ln 2 / λ, within the steps for one intensity and a tenth past them for another.
struct SearchCase {
    const char* intensity;
    bool found;
};

inline void PrintTo(const SearchCase& c, std::ostream* out) { *out << c.intensity; }

inline std::string SearchCaseName(const testing::TestParamInfo<SearchCase>& info)
{
    std::string name;
    for (const char ch : std::string(info.param.intensity))
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    return name;
}

// The press of such a system, whose search steps by `step` (evaluating before or after the
// step) over `risk` of λ and τ: the critical time of the literal loop, or none.
inline void ExpectSearchOutcome(WindowDriver& driver, const QString& button, const SearchCase& c, long double step,
                                bool evaluateFirst, const std::function<long double(double, double)>& risk)
{
    EXPECT_EQ(PressInTime(driver, button), c.found ? QStringList() : QStringList{kNotFound});
    if (!c.found) {
        // ln 2 / λ lies a tenth past the bound, far more than the rounding of the steps moves it.
        EXPECT_EQ(driver.text("KritCas"), "");
        return;
    }
    const double lambda = Store(StrToFloat(c.intensity));
    const std::optional<double> literal =
        LiteralCriticalTime(step, evaluateFirst, 0.5, 100000000, 0.999 * std::log(2.0) / lambda,
                            [&](double tau) { return risk(lambda, tau); });
    ASSERT_TRUE(literal.has_value());
    EXPECT_EQ(driver.text("KritCas"), CriticalTimeText(*literal));
}
