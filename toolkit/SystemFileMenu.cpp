/*
 * Moves a system between a window and its file, exports the shown results, and builds the menu bar
 * that starts these actions. Opening reads and checks the file first, rehearses it on a plain-data
 * window, then empties the old results and fills the real controls through an OpeningTarget.
 * Opening and saving both end by telling the change watch, the recent files and the window's file
 * property about the path, and they do so only after success. The menu handlers ask for paths and
 * pass them to the functions that do the work.
 */
#include "toolkit/SystemFileMenu.h"

#include "engine/Language.h"
#include "engine/ModelNotes.h"
#include "engine/Opening.h"
#include "engine/PlainWindow.h"
#include "engine/ResultTables.h"
#include "engine/SavedSystem.h"
#include "toolkit/LanguageMenu.h"
#include "numbers/NumberRules.h"
#include "toolkit/HelpPages.h"
#include "toolkit/Messages.h"
#include "toolkit/ModelNotesView.h"
#include "toolkit/RememberedPlaces.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemChanges.h"
#include "toolkit/SystemReport.h"
#include "toolkit/SystemWindowHabits.h"
#include "toolkit/TForm6.h"
#include "toolkit/WidgetSystemIO.h"

#include <QAction>
#include <QCheckBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QLayout>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>


namespace {

const QString kSystemFilter = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zadání systému (*.velmora.json);;Všechny soubory (*)"));
const QString kCsvFilter = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Tabulky CSV (*.csv);;Všechny soubory (*)"));
const QString kPdfFilter = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Zpráva PDF (*.pdf);;Všechny soubory (*)"));

template <typename T>
T* control(QWidget* window, const QString& name)
{
    // A missing control ends the program through qFatal, so callers use the result without a null
    // check.
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("%s has no control named %s", qPrintable(window->objectName()), qPrintable(name));
    return found;
}

// A suffix is added only to a name that has none: with ".csv", "plan" becomes "plan.csv", while
// "plan.txt" and "plan.CSV" stay. An empty path, a cancelled dialog, stays empty.
QString withSuffix(QString path, const QString& suffix)
{
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive) && QFileInfo(path).suffix().isEmpty())
        path += suffix;
    return path;
}

SavedModuleState& moduleOf(QWidget* window)
{
    // A cross cast from the widget to the interface its class also implements; a window without
    // that interface ends the program.
    auto* module = dynamic_cast<SavedModuleState*>(window);
    if (!module)
        qFatal("%s keeps no module state", qPrintable(window->objectName()));
    return *module;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
    // The result is the text of the problem; empty means the file was written.
    const QString problem = WriteWholeFile(path, bytes);
    if (problem.isEmpty())
        return true;
    ShowMessage(problem);
    return false;
}

// Where a file dialog starts: the folder it was last left in, or the working folder.
QString startFolder(const char* dialog) { return RememberedPlaces::LastFolder(QString::fromLatin1(dialog)); }

}  // namespace

bool OpenSystemFile(QWidget* window, const SystemDescription& description, const QString& path)
{
    // The file is read before any control is touched, so an unreadable one leaves the window as it
    // was.
    const SavedSystemReading reading = ReadSavedSystemFor(path, description);
    if (!reading.ok) {
        ShowMessage(reading.error);
        return false;
    }
    // Every text reads as it read where it was typed.
    const SavedSystem system = TypedWith(reading.system, DecimalSeparator());
    // A version 1 file presses the layout buttons: the same opening over plain data tells which
    // are pressed and whether the last one refuses, so the window presses just those, and a
    // refusing one shows its own message.
    PlainWindow trial(description);
    const QStringList pressed = trial.open(system);
    const bool lastRefuses = trial.lastPress().kind != PressOutcome::Finished;

    WidgetSystemIO io(window);
    // The old results go before the opening starts, because a button clicked during it may already
    // show new ones.
    EmptyResults(window, description);
    OpeningTarget target{
        [&io](const QString& field, const QString& text) { io.setFieldText(field, text); },
        [window](const QString& box, bool ticked) { control<QCheckBox>(window, box)->setChecked(ticked); },
        [&io](const QString& grid, int column, int row, const QString& text) { io.setCell(grid, column, row, text); },
        [&io, window](const QString& grid, int columns, int rows, bool shown) {
            // The old cells are dropped before the resizing, so none of them remains beside the
            // texts of the opened system.
            control<StringGrid>(window, grid)->forgetCells();
            io.setColumnCount(grid, columns);
            io.setRowCount(grid, rows);
            io.setVisible(grid, shown);
        },
        [window, &pressed, lastRefuses](const QString& button) {
            // The answer tells the opening whether the press went through. With A and B pressed in
            // the trial and B refusing, A is clicked and gives true, B is clicked and gives false,
            // and C is not clicked at all.
            if (!pressed.contains(button))
                return false;
            control<QPushButton>(window, button)->click();
            // Reached only for a button found in pressed, so the list is not empty when last() is
            // read.
            return !(lastRefuses && button == pressed.last());
        },
        [window](bool ready) { moduleOf(window).setIntensitiesReady(ready); },
    };
    OpenSavedSystem(system, description, target);
    // Has to follow the filling, which itself set the change flag through the controls' signals.
    SystemMatchesFile(window, path);
    RememberedPlaces::AddRecentFile(path);
    // The report reads this property for the file name it prints.
    window->setProperty(kSystemFileProperty, path);
    RefreshModelNotes(window);
    return true;
}

void EmptyResults(QWidget* window, const SystemDescription& description)
{
    WidgetSystemIO io(window);
    for (const ResultTable& result : description.results) {
        // The size comes from the description and not from the grid, which may have been resized
        // by an earlier computation.
        const GridSize first = description.initialSize(result.grid);
        control<StringGrid>(window, result.grid)->forgetCells();
        io.setColumnCount(result.grid, first.columns);
        io.setRowCount(result.grid, first.rows);
        io.setVisible(result.grid, false);
        io.setVisible(result.label, false);
    }
    io.setFieldText(description.criticalTime, {});
    io.setVisible(description.criticalTime, false);
    io.setVisible(description.criticalTimeLabel, false);
    // The chart window is reached through a global pointer; while it is null there are no curves
    // to clear.
    if (Form6)
        io.clearCurves();
}

bool SaveSystemFile(QWidget* window, const SystemDescription& description, const QString& path)
{
    const WidgetSystemIO io(window);
    // isHidden asks about the grid itself, so a grid in a window not yet on the screen still
    // counts as shown.
    const auto shown = [window](const QString& grid) { return !control<QWidget>(window, grid)->isHidden(); };
    // A failed write returns before the lines below, so the change mark and the former path stay.
    if (!writeFile(path, SavedSystemJson(CaptureSystem(description, io, shown, moduleOf(window)))))
        return false;
    SystemMatchesFile(window, path);
    RememberedPlaces::AddRecentFile(path);
    window->setProperty(kSystemFileProperty, path);
    return true;
}

bool SaveSystemAs(QWidget* window, const SystemDescription& description)
{
    const QString path = QFileDialog::getSaveFileName(window, Translated(SystemFileTexts::Save), startFolder("save"), Translated(kSystemFilter));
    RememberedPlaces::KeepFolderOf(QStringLiteral("save"), path);
    // An empty path means the dialog was cancelled; the && then skips the saving and gives false.
    return !path.isEmpty() && SaveSystemFile(window, description, withSuffix(path, kSavedSystemSuffix));
}

bool ExportResultsFile(QWidget* window, const SystemDescription& description, const QString& path)
{
    const WidgetSystemIO io(window);
    const auto shown = [window](const QString& name) { return !control<QWidget>(window, name)->isHidden(); };
    const QList<ShownTable> tables = ShownResultTables(description, io, shown);
    if (tables.isEmpty()) {
        ShowMessage(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Okno zatím neukazuje žádné výsledky, není co exportovat.")));
        return false;
    }
    // A hidden field is exported as empty text, whatever it still holds.
    const QString critical = shown(description.criticalTime) ? io.fieldText(description.criticalTime) : QString();
    return writeFile(path, ResultsCsv(description, io, tables, critical, NoteTexts(WindowNotes(window, description))));
}

// The menu's handlers keep a reference to the description, so it has to live as long as the window
// does.
void AddSystemFileMenu(QWidget* window, const SystemDescription& description)
{
    using namespace SystemFileTexts;
    // Done first, while the window's title is still its bare caption.
    TrackSystemChanges(window, description);
    auto* bar = new QMenuBar(window);
    QMenu* menu = bar->addMenu(MenuKeyed);
    // What the window holds would be replaced by an opened file: asked first, so that a cancel
    // leaves everything as it was.
    const auto openChosen = [window, &description](const QString& path) {
        if (MayLoseSystem(window))
            OpenSystemFile(window, description, path);
    };
    // The question about changes comes before the file dialog. Choosing to save there can bring up
    // the save dialog first, and cancelling that one ends the opening too.
    QAction* open = menu->addAction(OpenKeyed, window, [window, &description] {
        if (!MayLoseSystem(window))
            return;
        const QString path = QFileDialog::getOpenFileName(window, Translated(Open), startFolder("open"), Translated(kSystemFilter));
        RememberedPlaces::KeepFolderOf(QStringLiteral("open"), path);
        if (!path.isEmpty())
            OpenSystemFile(window, description, path);
    });
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    // This goes through the dialog even when the window already has a file; saving straight to the
    // known file happens in MayLoseSystem.
    QAction* save = menu->addAction(SaveKeyed, window, [window, &description] {
        SaveSystemAs(window, description);
    });
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menu->addAction(ExportKeyed, window, [window, &description] {
        const QString path = QFileDialog::getSaveFileName(window, Translated(Export), startFolder("export"), Translated(kCsvFilter));
        RememberedPlaces::KeepFolderOf(QStringLiteral("export"), path);
        if (!path.isEmpty())
            ExportResultsFile(window, description, withSuffix(path, QStringLiteral(".csv")));
    });
    menu->addAction(ExportReportKeyed, window, [window, &description] {
        const QString path = QFileDialog::getSaveFileName(window, Translated(ExportReport), startFolder("report"), Translated(kPdfFilter));
        RememberedPlaces::KeepFolderOf(QStringLiteral("report"), path);
        if (!path.isEmpty())
            ExportReportFile(window, description, withSuffix(path, QStringLiteral(".pdf")));
    });
    QAction* print = menu->addAction(PrintKeyed, window, [window, &description] {
        PrintReport(window, description);
    });
    print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    menu->addSeparator();
    AddRecentFilesMenu(menu, window, openChosen);
    menu->addSeparator();
    // close() sends a close event, so the window can still refuse to close.
    menu->addAction(CloseKeyed, window, [window] { window->close(); });
    AddEditMenu(window, bar, description);
    AddHelpMenu(window, bar, description.window + QStringLiteral(".html"));
    AddLanguageMenu(bar);
    AddComputeShortcut(window, description);
    AcceptDroppedSystems(window, openChosen);
    RememberPlaceOf(window);
    // The layout then keeps room for the bar above its items; without a layout the bar is just a
    // child of the window.
    if (window->layout())
        window->layout()->setMenuBar(bar);
}
