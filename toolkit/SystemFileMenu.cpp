#include "toolkit/SystemFileMenu.h"

#include "engine/Opening.h"
#include "engine/PlainWindow.h"
#include "engine/ResultTables.h"
#include "engine/SavedSystem.h"
#include "toolkit/HelpPages.h"
#include "toolkit/Messages.h"
#include "toolkit/RememberedPlaces.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemChanges.h"
#include "toolkit/SystemWindowHabits.h"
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

#include <limits>

namespace {

const QString kSystemFilter = QStringLiteral("Zadání systému (*.velmora.json);;Všechny soubory (*)");
const QString kCsvFilter = QStringLiteral("Tabulky CSV (*.csv);;Všechny soubory (*)");

template <typename T>
T* control(QWidget* window, const QString& name)
{
    T* found = window->findChild<T*>(name);
    if (!found)
        qFatal("%s has no control named %s", qPrintable(window->objectName()), qPrintable(name));
    return found;
}

QString withSuffix(QString path, const QString& suffix)
{
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive) && QFileInfo(path).suffix().isEmpty())
        path += suffix;
    return path;
}

bool writeFile(const QString& path, const QByteArray& bytes)
{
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
    const SavedSystemReading reading = ReadSavedSystemFor(path, description);
    if (!reading.ok) {
        ShowMessage(reading.error);
        return false;
    }
    // The same opening over plain data tells which layout buttons run through on the saved
    // fields; the window presses only those, so opening a sound file never shows a message.
    PlainWindow trial(description);
    const QStringList runThrough = trial.open(reading.system);

    WidgetSystemIO io(window);
    OpeningTarget target{
        [&io](const QString& field, const QString& text) { io.setFieldText(field, text); },
        [window](const QString& box, bool ticked) { control<QCheckBox>(window, box)->setChecked(ticked); },
        [&io](const QString& grid, int column, int row, const QString& text) { io.setCell(grid, column, row, text); },
        [&io](const QString& grid, int columns, int rows, bool shown) {
            io.clearCells(grid, std::numeric_limits<long long>::max(), std::numeric_limits<long long>::max());
            io.setColumnCount(grid, columns);
            io.setRowCount(grid, rows);
            io.setVisible(grid, shown);
        },
        [window, &runThrough](const QString& button) {
            if (!runThrough.contains(button))
                return false;
            control<QPushButton>(window, button)->click();
            return true;
        },
    };
    OpenSavedSystem(reading.system, description, target);
    SystemMatchesFile(window, path);
    RememberedPlaces::AddRecentFile(path);
    return true;
}

bool SaveSystemFile(QWidget* window, const SystemDescription& description, const QString& path)
{
    const WidgetSystemIO io(window);
    const auto shown = [window](const QString& grid) { return !control<QWidget>(window, grid)->isHidden(); };
    if (!writeFile(path, SavedSystemJson(CaptureSystem(description, io, shown))))
        return false;
    SystemMatchesFile(window, path);
    RememberedPlaces::AddRecentFile(path);
    return true;
}

bool SaveSystemAs(QWidget* window, const SystemDescription& description)
{
    const QString path = QFileDialog::getSaveFileName(window, SystemFileTexts::Save, startFolder("save"), kSystemFilter);
    RememberedPlaces::KeepFolderOf(QStringLiteral("save"), path);
    return !path.isEmpty() && SaveSystemFile(window, description, withSuffix(path, kSavedSystemSuffix));
}

QString WithMnemonic(const QString& caption, QChar key)
{
    QString text = caption;
    text.replace(QLatin1Char('&'), QStringLiteral("&&"));
    const qsizetype at = text.indexOf(key, 0, Qt::CaseInsensitive);
    if (at >= 0)
        text.insert(at, QLatin1Char('&'));
    return text;
}

bool ExportResultsFile(QWidget* window, const SystemDescription& description, const QString& path)
{
    const WidgetSystemIO io(window);
    const QList<ShownTable> tables = ShownResultTables(
        description, io, [window](const QString& grid) { return !control<QWidget>(window, grid)->isHidden(); });
    if (tables.isEmpty()) {
        ShowMessage(QStringLiteral("Okno zatím neukazuje žádné výsledky, není co exportovat."));
        return false;
    }
    return writeFile(path, ResultTablesCsv(tables));
}

void AddSystemFileMenu(QWidget* window, const SystemDescription& description)
{
    using namespace SystemFileTexts;
    TrackSystemChanges(window, description);
    auto* bar = new QMenuBar(window);
    QMenu* menu = bar->addMenu(WithMnemonic(Menu, MenuKey));
    // What the window holds would be replaced by an opened file: asked first, so that a cancel
    // leaves everything as it was.
    const auto openChosen = [window, &description](const QString& path) {
        if (MayLoseSystem(window))
            OpenSystemFile(window, description, path);
    };
    QAction* open = menu->addAction(WithMnemonic(Open, OpenKey), window, [window, &description] {
        if (!MayLoseSystem(window))
            return;
        const QString path = QFileDialog::getOpenFileName(window, Open, startFolder("open"), kSystemFilter);
        RememberedPlaces::KeepFolderOf(QStringLiteral("open"), path);
        if (!path.isEmpty())
            OpenSystemFile(window, description, path);
    });
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* save = menu->addAction(WithMnemonic(Save, SaveKey), window, [window, &description] {
        SaveSystemAs(window, description);
    });
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menu->addAction(WithMnemonic(Export, ExportKey), window, [window, &description] {
        const QString path = QFileDialog::getSaveFileName(window, Export, startFolder("export"), kCsvFilter);
        RememberedPlaces::KeepFolderOf(QStringLiteral("export"), path);
        if (!path.isEmpty())
            ExportResultsFile(window, description, withSuffix(path, QStringLiteral(".csv")));
    });
    menu->addSeparator();
    AddRecentFilesMenu(menu, window, openChosen);
    menu->addSeparator();
    menu->addAction(WithMnemonic(Close, CloseKey), window, [window] { window->close(); });
    AddEditMenu(window, bar, description);
    AddHelpMenu(window, bar, description.window + QStringLiteral(".html"));
    AddComputeShortcut(window, description);
    AcceptDroppedSystems(window, openChosen);
    RememberPlaceOf(window);
    if (window->layout())
        window->layout()->setMenuBar(bar);
}
