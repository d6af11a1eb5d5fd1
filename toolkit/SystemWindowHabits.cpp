/*
 * Adds desktop behaviour to a window from outside, through menus, actions and event filters. The
 * edit commands look up the focused field or grid at the moment they run, so no target is stored.
 * Undo and redo share one history, and a cell still being typed is committed before either runs.
 * Dropped files and recent files both end in an `open` callback supplied by the caller. Two event
 * filters, children of the window, watch it for drops and for being shown or hidden.
 */
#include "toolkit/SystemWindowHabits.h"

#include "engine/Language.h"
#include "engine/SavedSystem.h"
#include "engine/SystemDescription.h"
#include "toolkit/EditHistory.h"
#include "toolkit/Messages.h"
#include "toolkit/RememberedPlaces.h"
#include "toolkit/Retranslation.h"
#include "toolkit/StringGrid.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QUndoStack>
#include <QUrl>

// The undo item's text as lupdate reads it: "Zpět" in the sense "undo".
[[maybe_unused]] static const struct {
    const char* source;
    const char* comment;
} kUndoText = QT_TRANSLATE_NOOP3("Velmora", "&Zpět", "undo");

namespace {

// The control the edit commands work on: the field or grid that has the window's focus (a menu
// opened with the mouse leaves it there).
QLineEdit* FocusedField(QWidget* window) { return qobject_cast<QLineEdit*>(window->focusWidget()); }

StringGrid* FocusedGrid(QWidget* window)
{
    // The focus may sit in an editor inside the grid, so the search climbs the parents and stops
    // at the window; with no focus the result is null.
    for (QWidget* widget = window->focusWidget(); widget && widget != window; widget = widget->parentWidget())
        if (auto* grid = qobject_cast<StringGrid*>(widget))
            return grid;
    return nullptr;
}

// A cell being typed is committed, as a click elsewhere commits it.
void CommitOpenCell(QWidget* window)
{
    QWidget* focus = window->focusWidget();
    // With the focus on the grid itself, or nowhere, there is no cell editor to leave.
    if (!focus || qobject_cast<StringGrid*>(focus))
        return;
    if (StringGrid* grid = FocusedGrid(window))
        grid->setFocus();
}

// The keys show beside the commands; the field or grid with the focus takes them itself.
QAction* ShownKeys(QAction* action, QKeySequence::StandardKey key)
{
    action->setShortcut(key);
    // With the default window-wide context these actions would compete with the focused control
    // for the same keys.
    action->setShortcutContext(Qt::WidgetShortcut);
    return action;
}

void UpdateEditCommands(QWidget* window, QAction* copy, QAction* paste, QAction* clear, QAction* selectAll)
{
    QLineEdit* field = FocusedField(window);
    // A line edit inside a grid counts as a field, so the commands then act on its text and not on
    // the grid's selection.
    StringGrid* grid = field ? nullptr : FocusedGrid(window);
    // Paste and Clear depend on this test alone to stay off a read-only target, as their handlers
    // do not repeat it.
    const bool writable = (field && !field->isReadOnly()) || (grid && grid->gridModel()->editable());
    copy->setEnabled(field || grid);
    paste->setEnabled(writable && !QGuiApplication::clipboard()->text().isEmpty());
    clear->setEnabled(writable);
    selectAll->setEnabled(field || grid);
}

}  // namespace

void AddEditMenu(QWidget* window, QMenuBar* bar, const SystemDescription& description)
{
    auto* history = new EditHistory(window, description);
    QMenu* menu = bar->addMenu(EditTexts::Menu);
    menu->setObjectName(QStringLiteral("EditMenu"));
    QAction* undo = menu->addAction(EditTexts::Undo, history, [window, history] {
        CommitOpenCell(window);
        history->undo();
    });
    undo->setObjectName(QStringLiteral("UndoAction"));
    SetCaptionSense(undo, EditTexts::UndoSense);
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = menu->addAction(EditTexts::Redo, history, [window, history] {
        CommitOpenCell(window);
        history->redo();
    });
    redo->setObjectName(QStringLiteral("RedoAction"));
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    menu->addSeparator();
    QAction* copy = ShownKeys(menu->addAction(EditTexts::Copy, window, [window] {
        if (QLineEdit* field = FocusedField(window))
            field->copy();
        else if (StringGrid* grid = FocusedGrid(window))
            grid->copySelection();
    }), QKeySequence::Copy);
    QAction* paste = ShownKeys(menu->addAction(EditTexts::Paste, window, [window] {
        if (QLineEdit* field = FocusedField(window))
            field->paste();
        else if (StringGrid* grid = FocusedGrid(window))
            grid->pasteClipboard();
    }), QKeySequence::Paste);
    QAction* clear = ShownKeys(menu->addAction(EditTexts::Clear, window, [window] {
        if (QLineEdit* field = FocusedField(window)) {
            // Without a selection del() would remove just the character after the cursor, so the
            // whole field is emptied instead: "12.5" with "2" selected becomes "1.5", with nothing
            // selected it becomes empty.
            if (field->hasSelectedText())
                field->del();
            else
                field->clear();
        } else if (StringGrid* grid = FocusedGrid(window)) {
            grid->clearSelectedCells();
        }
    }), QKeySequence::Delete);
    menu->addSeparator();
    QAction* selectAll = ShownKeys(menu->addAction(EditTexts::SelectAll, window, [window] {
        if (QLineEdit* field = FocusedField(window))
            field->selectAll();
        else if (StringGrid* grid = FocusedGrid(window))
            grid->selectAll();
    }), QKeySequence::SelectAll);
    // The open menu shows each command only where it can do something: the history decides for
    // undo and redo, the control with the focus for the rest. The keys always reach them, as a step
    // may still wait for the end of the action that made it.
    QObject::connect(menu, &QMenu::aboutToShow, menu, [=] {
        // Committed before the stack is asked, so that a step still waiting counts in canUndo()
        // and canRedo().
        history->commit();
        undo->setEnabled(history->stack()->canUndo());
        redo->setEnabled(history->stack()->canRedo());
        UpdateEditCommands(window, copy, paste, clear, selectAll);
    });
    // A disabled action ignores its shortcut, so a menu closed with nothing to undo would
    // otherwise leave Ctrl+Z dead for later edits.
    QObject::connect(menu, &QMenu::aboutToHide, menu, [=] {
        for (QAction* action : {undo, redo, copy, paste, clear, selectAll})
            action->setEnabled(true);
    });
}

void AddComputeShortcut(QWidget* window, const SystemDescription& description)
{
    // The button is found by its object name; a window without it gets neither the tooltip nor the
    // keys.
    auto* button = window->findChild<QPushButton*>(description.computeButton);
    if (!button)
        return;
    button->setToolTip(ComputeToolTip);
    auto* action = new QAction(button->text(), window);
    action->setObjectName(QStringLiteral("ComputeAction"));
    // Qt tells the main Return key from the keypad's Enter, so Ctrl needs both.
    action->setShortcuts({QKeySequence(Qt::Key_F9), QKeySequence(Qt::CTRL | Qt::Key_Return),
                          QKeySequence(Qt::CTRL | Qt::Key_Enter)});
    action->setShortcutContext(Qt::WindowShortcut);
    QObject::connect(action, &QAction::triggered, button, [window, button] {
        // Read before the button takes the focus. Inside a grid the grid itself is remembered, as
        // a cell's editor may not outlast the commit.
        QWidget* back = window->focusWidget();
        if (StringGrid* grid = FocusedGrid(window))
            back = grid;
        // Focus goes to the button as a click gives it, which commits a cell being typed.
        button->setFocus(Qt::ShortcutFocusReason);
        button->click();
        // The click may have hidden the window or the control, and then the focus stays where it
        // is.
        if (back && back->isVisible() && window->isVisible())
            back->setFocus(Qt::OtherFocusReason);
    });
    // The shortcut works only once the action belongs to a widget; no menu holds this one.
    window->addAction(action);
}

QString DroppedSystemPath(const QMimeData* data)
{
    // Null data, several files at once or a remote address all give an empty path, which callers
    // take as "not ours".
    if (!data || !data->hasUrls() || data->urls().size() != 1 || !data->urls().front().isLocalFile())
        return {};
    const QString path = data->urls().front().toLocalFile();
    // Only the name is tested, in any letter case: "A.VELMORA.JSON" passes, "a.json" does not.
    // Whether the file exists is left to whoever opens it.
    return path.endsWith(kSavedSystemSuffix, Qt::CaseInsensitive) ? path : QString();
}

namespace {

class DropToOpen : public QObject {
public:
    DropToOpen(QWidget* window, std::function<void(const QString&)> open) : QObject(window), open_(std::move(open)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            // Qt's drag enter and drag move events both derive from QDropEvent, so one cast serves
            // both.
            auto* drag = static_cast<QDropEvent*>(event);
            if (!DroppedSystemPath(drag->mimeData()).isEmpty()) {
                // Copy tells the source that its file stays where it is, whatever action it
                // proposed.
                drag->setDropAction(Qt::CopyAction);
                drag->accept();
                return true;
            }
        } else if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            const QString path = DroppedSystemPath(drop->mimeData());
            if (!path.isEmpty()) {
                drop->setDropAction(Qt::CopyAction);
                drop->accept();
                open_(path);
                return true;
            }
        }
        // Other drags and drops go on to the window as if there were no filter.
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void(const QString&)> open_;
};

}  // namespace

void AcceptDroppedSystems(QWidget* window, std::function<void(const QString& path)> open)
{
    // Without this Qt sends the window no drag events, and the filter would have nothing to see.
    window->setAcceptDrops(true);
    window->installEventFilter(new DropToOpen(window, std::move(open)));
}

QMenu* AddRecentFilesMenu(QMenu* fileMenu, QWidget* window, std::function<void(const QString& path)> open)
{
    QMenu* recent = fileMenu->addMenu(RecentTexts::Menu);
    recent->setObjectName(QStringLiteral("RecentMenu"));
    // Holds its own copy of `open`, since it runs long after this function has returned.
    const auto fill = [recent, window, open] {
        recent->clear();
        const QStringList files = RememberedPlaces::RecentFiles();
        if (files.isEmpty())
            recent->addAction(Translated(RecentTexts::None))->setEnabled(false);
        for (int at = 0; at < files.size(); ++at) {
            const QString file = files[at];
            const QString shown = QDir::toNativeSeparators(file);
            // The number is the item's key: the first file gets "&1". The path is shortened to 480
            // pixels before its ampersands are doubled, so no pair is cut apart and "R&D" still
            // reads "R&D". It is inserted last, so a "%1" in a file name is left alone.
            QAction* item = recent->addAction(
                QStringLiteral("&%1 %2").arg(at + 1).arg(recent->fontMetrics().elidedText(shown, Qt::ElideMiddle, 480).replace(QLatin1Char('&'), QStringLiteral("&&"))));
            item->setToolTip(shown);
            QObject::connect(item, &QAction::triggered, window, [file, open] {
                // Checked when chosen, as the file may vanish while the menu is open; a folder now
                // bearing that name counts as gone too.
                if (!QFileInfo(file).isFile()) {
                    RememberedPlaces::ForgetRecentFile(file);
                    ShowMessage(Translated(RecentTexts::Gone).arg(QDir::toNativeSeparators(file)));
                    return;
                }
                open(file);
            });
        }
        if (!files.isEmpty()) {
            recent->addSeparator();
            // The items need no update here, as the next opening fills the menu again.
            recent->addAction(Translated(RecentTexts::Forget), window, [] { RememberedPlaces::ForgetAllRecentFiles(); });
        }
    };
    fill();
    QObject::connect(recent, &QMenu::aboutToShow, recent, fill);
    return recent;
}

namespace {

class PlaceKeeper : public QObject {
public:
    explicit PlaceKeeper(QWidget* window) : QObject(window), window_(window)
    {
        // Covers quitting while the window is still open; a hidden one has had its place kept by
        // the Hide event.
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] {
            if (window_->isVisible())
                RememberedPlaces::KeepGeometry(window_);
        });
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // The flag limits restoring to the first show, so later ones leave the window where the
        // user put it. It also makes a Hide before that first show count for nothing, which would
        // otherwise overwrite the kept place with one never restored.
        if (event->type() == QEvent::Show && !restored_) {
            restored_ = true;
            RememberedPlaces::RestoreGeometry(window_);
        } else if (event->type() == QEvent::Hide && restored_) {
            RememberedPlaces::KeepGeometry(window_);
        }
        // The filter only watches; the window must still receive both events.
        return false;
    }

private:
    QWidget* window_;
    bool restored_ = false;
};

}  // namespace

// Call it before the window is first shown, or the place is not restored until the next show.
void RememberPlaceOf(QWidget* window) { window->installEventFilter(new PlaceKeeper(window)); }
