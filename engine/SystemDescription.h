#pragma once
// What a system window is made of, as far as saving, opening, exporting and the command line
// need to know: its inputs by name, the buttons that lay out its input grids, the result grids
// with their headings, and the size every grid has when the window opens. Each system engine
// describes its window once; the window, the saved files and the batch run all read it there.
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class SystemInput;
class SystemOutput;

// What of a window's module a saved file keeps: the flag the layout buttons set. The module's
// arrays are not kept: every computation sizes and fills what it reads before it reads it.
class SavedModuleState {
public:
    virtual ~SavedModuleState() = default;
    virtual bool intensitiesReady() const = 0;
    virtual void setIntensitiesReady(bool ready) = 0;
};

// The buttons of one window over any pair of engine interfaces; a session keeps the window's
// module state between presses, as the window keeps it.
class ButtonSession : public SavedModuleState {
public:
    // A session in the same state, module arrays included, for runs that start alike.
    virtual std::unique_ptr<ButtonSession> clone() const = 0;
    // False for a name that is not one of the window's buttons.
    virtual bool press(const SystemInput& in, SystemOutput& out, const QString& button) = 0;
};

struct GridSize {
    QString grid;
    int columns = 0;
    int rows = 0;
};

// A layout button and the grids whose cells it reads, typed before it is pressed.
struct LayoutStep {
    QString button;
    QStringList gridsTypedBefore;
};

struct ResultTable {
    QString grid;
    QString label;    // the caption above the grid
    QString heading;  // the caption's text
};

// Where a window's intensity tables keep the intensities and the counts that the notes on the
// model read: the state-by-state table has λ(s) in column s and the count in the column after
// the last state; the a^(u-b) table has its own columns.
struct IntensityTables {
    QString formBox;     // ticked: the a^(u-b) table is the one read
    QString stateTable;
    QString powerTable;
    int aColumn = 0;
    int bColumn = 0;
    int countColumn = 0;
    QString kindTable;   // the table of row or subsystem kinds, or empty
    int kindCountColumn = 0;
};

// The captions a report names the inputs by, beside the controls' names.
struct WindowCaptions {
    QString title;               // the window's caption
    QStringList fieldLabels;     // of `fields`, in their order
    QStringList checkLabels;     // of `checks`, in their order
    QString name;                // the title over the window, where it differs from its caption
};

struct SystemDescription {
    QString window;  // the name a saved file gives: "series", "parallel", …
    QStringList fields;
    QStringList checks;
    QStringList grids;
    QList<LayoutStep> layout;
    QString computeButton;
    QList<ResultTable> results;  // in the order the window shows them
    QString criticalTime;        // the field of the critical time
    QString criticalTimeLabel;   // its caption
    QString criticalTimeHeading; // the caption's text
    QList<GridSize> initialSizes;
    std::function<std::unique_ptr<ButtonSession>()> newSession;
    IntensityTables intensities;
    WindowCaptions captions;

    GridSize initialSize(const QString& grid) const
    {
        for (const GridSize& size : initialSizes)
            if (size.grid == grid)
                return size;
        return {grid, 0, 0};
    }
};
