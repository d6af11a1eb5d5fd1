#include "toolkit/StringGrid.h"

#include "engine/Language.h"
#include "toolkit/StringGridClipboard.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QToolTip>

#include <algorithm>

// The grid's clipboard: the keys, the context menu and pasting into an open editor; the texts
// exchanged are those of GridClipboard.

namespace {

const QString kCopy = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kopírovat"));
const QString kCopyAll = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kopírovat vše"));
const QString kPaste = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Vložit"));
const QString kClear = QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Vymazat"));

}  // namespace

QString StringGrid::selectedText() const { return GridClipboard::IndexesText(*model_, selectedIndexes()); }

QString StringGrid::allText() const
{
    return GridClipboard::BlockText(*model_, 0, 0, model_->columns() - 1, model_->rows() - 1);
}

void StringGrid::copySelection() const
{
    // Nothing selected copies the current cell, as a spreadsheet does.
    QString text = selectedText();
    if (selectedIndexes().isEmpty() && currentIndex().isValid())
        text = cell(currentIndex().column(), currentIndex().row());
    QGuiApplication::clipboard()->setText(text);
}

void StringGrid::copyAll() const { QGuiApplication::clipboard()->setText(allText()); }

QModelIndex StringGrid::pasteOrigin() const
{
    const QModelIndexList selected = selectedIndexes();
    if (selected.isEmpty())
        return currentIndex().isValid() ? currentIndex() : firstTypedCell();
    int left = selected.front().column(), top = selected.front().row();
    for (const QModelIndex& index : selected) {
        left = std::min(left, index.column());
        top = std::min(top, index.row());
    }
    return model_->index(top, left);
}

// A block pasted on a label or header cell starts at the nearest cell the user types, so that it
// lands whole and unshifted; only a block that carries the table's own labels there (the whole
// table copied) keeps its place, as it lines up with them.
QModelIndex StringGrid::pasteStart(const QModelIndex& origin, const QList<QStringList>& block) const
{
    const QModelIndex data = nearestDataCell(origin);
    if (data == origin)
        return origin;
    for (int down = 0; down < block.size() && origin.row() + down < model_->rows(); ++down)
        for (int across = 0; across < block[down].size() && origin.column() + across < model_->columns(); ++across) {
            const int column = origin.column() + across, row = origin.row() + down;
            if (!model_->isTyped(column, row) && block[down][across] != model_->cell(column, row))
                return data;
        }
    return origin;
}

int StringGrid::pasteText(const QString& text)
{
    if (!typingGrid())
        return 0;
    const QList<QStringList> block = GridClipboard::ParseBlock(text);
    const QModelIndex origin = pasteStart(pasteOrigin(), block);
    if (!origin.isValid())
        return 0;
    const int pasted = GridClipboard::PasteBlock(*model_, origin.column(), origin.row(), block);
    // The widths follow the new texts now rather than after the next event, so the user sees the
    // block whole at once.
    fitColumns();
    pasteReport_ = Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Vloženo buněk: %1"))).arg(pasted);
    if (isVisible())
        QToolTip::showText(viewport()->mapToGlobal(visualRect(origin).bottomLeft()), pasteReport_, viewport());
    emit cellsPasted(pasted);
    return pasted;
}

void StringGrid::pasteClipboard() { pasteText(QGuiApplication::clipboard()->text()); }

void StringGrid::clearSelectedCells()
{
    if (!typingGrid())
        return;
    QModelIndexList cells = selectedIndexes();
    if (cells.isEmpty() && currentIndex().isValid())
        cells << currentIndex();
    GridClipboard::ClearTypedCells(*model_, cells);
}

bool StringGrid::clipboardKey(QKeyEvent* event)
{
    if (event == QKeySequence::Copy)
        copySelection();
    else if (event == QKeySequence::Paste && typingGrid())
        pasteClipboard();
    else if (event->key() == Qt::Key_Delete && event->modifiers() == Qt::NoModifier && typingGrid())
        clearSelectedCells();
    else
        return false;
    return true;
}

QMenu* StringGrid::makeContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("GridMenu"));
    QAction* copy = menu->addAction(Translated(kCopy), this, &StringGrid::copySelection);
    copy->setShortcut(QKeySequence::Copy);
    menu->addAction(Translated(kCopyAll), this, &StringGrid::copyAll);
    if (typingGrid()) {
        menu->addSeparator();
        QAction* paste = menu->addAction(Translated(kPaste), this, &StringGrid::pasteClipboard);
        paste->setShortcut(QKeySequence::Paste);
        paste->setEnabled(!QGuiApplication::clipboard()->text().isEmpty());
        QAction* clear = menu->addAction(Translated(kClear), this, &StringGrid::clearSelectedCells);
        clear->setShortcut(QKeySequence::Delete);
    }
    return menu;
}

void StringGrid::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = makeContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}

// A block of cells pasted into an open editor goes into the cells from this one on, as on the
// cell itself; a single text is pasted into the editor.
bool StringGrid::editorPaste(QWidget* editor, QKeyEvent* event)
{
    if (!event->matches(QKeySequence::Paste))
        return false;
    const QList<QStringList> block = GridClipboard::ParseBlock(QGuiApplication::clipboard()->text());
    if (block.size() < 2 && (block.isEmpty() || block.front().size() < 2))
        return false;
    QTableView::closeEditor(editor, QAbstractItemDelegate::RevertModelCache);
    pasteClipboard();
    return true;
}
