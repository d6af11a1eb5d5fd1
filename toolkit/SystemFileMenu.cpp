#include "toolkit/SystemFileMenu.h"

#include "engine/Opening.h"
#include "engine/PlainWindow.h"
#include "engine/ResultTables.h"
#include "engine/SavedSystem.h"
#include "toolkit/Messages.h"
#include "toolkit/StringGrid.h"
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
#include <QSaveFile>

namespace {

const QString kSystemFilter = QStringLiteral("Zadání systému (*.velmora.json);;Všechny soubory (*)");
const QString kCsvFilter = QStringLiteral("Tabulky CSV (*.csv);;Všechny soubory (*)");

QString quotedName(const QString& path) { return QStringLiteral("„%1“").arg(QFileInfo(path).fileName()); }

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
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    ShowMessage(QStringLiteral("Soubor %1 nelze uložit: %2.").arg(quotedName(path), file.errorString()));
    return false;
}

}  // namespace

bool OpenSystemFile(QWidget* window, const SystemDescription& description, const QString& path)
{
    const SavedSystemReading reading = ReadSavedSystemFor(path, description);
    if (!reading.ok) {
        ShowMessage(reading.error);
        return false;
    }
    // The same opening over plain data first tells which layout button, if any, will refuse the
    // saved fields; the window then stops right after that button has shown its own message.
    PlainWindow trial(description);
    trial.open(reading.system);
    const QString refusing = trial.refusedButton();

    OpeningTarget target{
        [window](const QString& field, const QString& text) { control<QLineEdit>(window, field)->setText(text); },
        [window](const QString& box, bool ticked) { control<QCheckBox>(window, box)->setChecked(ticked); },
        [window](const QString& grid, int column, int row, const QString& text) {
            control<StringGrid>(window, grid)->setCell(column, row, text);
        },
        [window, refusing](const QString& button) {
            control<QPushButton>(window, button)->click();
            return button != refusing;
        },
    };
    if (OpenSavedSystem(reading.system, description, target).isEmpty())
        return true;
    ShowMessage(QStringLiteral("Zadání ze souboru %1 bylo otevřeno jen zčásti: pole a zaškrtávací políčka jsou "
                               "vyplněna, ale tlačítko „%2“ zadání odmítlo, a tabulky proto vyplněny nejsou.")
                    .arg(quotedName(path), control<QPushButton>(window, refusing)->text().trimmed()));
    return false;
}

bool SaveSystemFile(QWidget* window, const SystemDescription& description, const QString& path)
{
    const WidgetSystemIO io(window);
    return writeFile(path, SavedSystemJson(CaptureSystem(description, io)));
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
    auto* bar = new QMenuBar(window);
    QMenu* menu = bar->addMenu(SystemFileTexts::Menu);
    QAction* open = menu->addAction(SystemFileTexts::Open, window, [window, &description] {
        const QString path = QFileDialog::getOpenFileName(window, SystemFileTexts::Open, {}, kSystemFilter);
        if (!path.isEmpty())
            OpenSystemFile(window, description, path);
    });
    open->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    QAction* save = menu->addAction(SystemFileTexts::Save, window, [window, &description] {
        const QString path = QFileDialog::getSaveFileName(window, SystemFileTexts::Save, {}, kSystemFilter);
        if (!path.isEmpty())
            SaveSystemFile(window, description, withSuffix(path, kSavedSystemSuffix));
    });
    save->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    menu->addAction(SystemFileTexts::Export, window, [window, &description] {
        const QString path = QFileDialog::getSaveFileName(window, SystemFileTexts::Export, {}, kCsvFilter);
        if (!path.isEmpty())
            ExportResultsFile(window, description, withSuffix(path, QStringLiteral(".csv")));
    });
    menu->addSeparator();
    menu->addAction(SystemFileTexts::Close, window, [window] { window->close(); });
    if (window->layout())
        window->layout()->setMenuBar(bar);
}
