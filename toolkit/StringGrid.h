#pragma once
#include "toolkit/StringGridModel.h"

#include <QTableView>
#include <QStringList>
#include <QTimer>

class QHelpEvent;
class QMenu;
class TextWidths;

#include <optional>
#include <vector>

// A grid of texts addressed (column, row). Row 0 (and column 0, where the grid has a fixed
// column) is drawn as fixed cells; Qt's own header sections stay hidden.
//
// In a grid whose column 0 holds labels (an editable grid, or one with a fixed column) that column
// stays in place when the grid scrolls across, as a spreadsheet's frozen column does.
//
// An editable grid types like a spreadsheet: Tab and Shift+Tab walk the typed cells row after
// row and leave the grid past either end, Enter commits and moves down, Escape drops the edit,
// a printable key replaces the cell's text and F2 or a double click edits it. Columns widen to
// their widest text, up to a cap; a text cut by its column shows whole in a tooltip.
//
// Every grid selects a rectangle of cells (drag, Shift with a click or the arrows, Ctrl+A) and
// copies it, or the whole grid with its header row, as tab-separated text. An editable grid also
// pastes such a block at its current cell, typed cell by cell, and empties the selected cells.
class StringGrid : public QTableView {
    Q_OBJECT
public:
    StringGrid(QWidget* parent, const QString& name, int columns, int rows, int fixedColumns, bool editable);

    QString cell(int column, int row) const { return model_->cell(column, row); }
    void setCell(int column, int row, const QString& text) { model_->setCell(column, row, text); }
    void clearCells(long long lastColumn, long long lastRow) { model_->clearCells(lastColumn, lastRow); }
    void forgetCells() { model_->forgetCells(); }

    int rowCount() const { return model_->rows(); }
    int colCount() const { return model_->columns(); }
    void setRowCount(int rows) { model_->setSize(model_->columns(), rows); }
    void setColCount(int columns) { model_->setSize(columns, model_->rows()); }

    StringGridModel* gridModel() const { return model_; }

    // Column 0 holds the labels in every editable grid, so typing starts in column 1; a window
    // with more label columns moves it on.
    int firstTypedColumn() const { return model_->firstTypedColumn(); }
    void setFirstTypedColumn(int column) { model_->setFirstTypedColumn(column); }

    // Widths follow the texts once the changes of a handler are done; this fits them at once.
    void fitColumns();
    static constexpr int kDefaultColumnWidth = 110;
    static constexpr int kWidestColumnInCharacters = 40;
    int widestColumn() const;
    // A column is never narrower than the grid's default width or the width the window gave it.
    int narrowestColumn(int column) const;
    // Each column as resizeColumnsToContents() fits it, then kept within [narrowest, widest].
    void fitColumnsToContents(int narrowest, int widest);
    // The whole text of a cell its column cuts, or nothing when it shows whole.
    QString cutText(const QModelIndex& index) const;

    // A grid asks for, and keeps, the room of all its rows up to a dozen, then scrolls; it never
    // grows past its last row. Spare width goes to the columns that cut their texts.
    static constexpr int kRowsShownWhole = 12;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // A cell the keyboard or a check goes to is brought out from under the label column too.
    void scrollTo(const QModelIndex& index, ScrollHint hint = EnsureVisible) override;

    // The selected cells as they are shown, and the whole grid, as the clipboard gets them.
    QString selectedText() const;
    QString allText() const;
    void copySelection() const;
    void copyAll() const;
    // Types a copied block (tabs or semicolons between cells) from the top left selected cell
    // on, or from the current cell, and tells how many cells took a text. Returns that count.
    int pasteText(const QString& text);
    void pasteClipboard();
    void clearSelectedCells();
    // What the last paste told the user ("Vloženo buněk: 12"), shown in a tooltip by the grid.
    QString pasteReport() const { return pasteReport_; }

    // The grid's context menu, built anew each time, owned by the caller.
    QMenu* makeContextMenu(QWidget* parent);

    // The language changed: the labels are drawn and their columns fitted anew; no cell changes.
    void labelsChanged();

signals:
    void cellsPasted(int count);
    // New texts or a new size have been fitted: the grid may ask for other room now.
    void refitted();

protected:
    // The keyboard enters a grid at its first data cell (Shift+Tab at its last), as the fixed and
    // label cells take no typing.
    void focusInEvent(QFocusEvent* event) override;
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyboardSearch(const QString& search) override;
    bool viewportEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

protected slots:
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    bool typingGrid() const { return model_->editable(); }
    // The width the delegate asks for a cell, as sizeHintForColumn measures each cell.
    int cellWidthHint(int column, int row) const;
    // What sizeHintForColumn gives a column, or a width that fits it alike, or nothing.
    std::optional<int> cellsHint(int column, int narrowest, bool everyRowMeasured, const TextWidths& numbers) const;
    QModelIndex firstTypedCell() const;
    QModelIndex lastTypedCell() const;
    QModelIndex neighbourTypedCell(const QModelIndex& from, bool forward) const;
    void moveDown();
    // Moves to a cell selecting it alone, whatever keys are held (Shift+Tab must not extend).
    void moveTo(const QModelIndex& index);
    bool clipboardKey(QKeyEvent* event);
    QModelIndex pasteOrigin() const;
    QModelIndex pasteStart(const QModelIndex& origin, const QList<QStringList>& block) const;
    bool editorPaste(QWidget* editor, QKeyEvent* event);
    // The data begin at row 1 and the first typed column (past the fixed ones in a result grid).
    QModelIndex nearestDataCell(const QModelIndex& index) const;
    int cellPadding() const;
    int textWidth(const QString& text) const;
    void columnsChanged(int first, int last);
    void columnResized(int column, int width);
    int rowsHeight(int rows) const;
    int columnsWidth() const;
    int neededWidth() const;
    void shapeChanged();
    QTableView* overlay(const QString& name);
    void keepLabelsInSight();
    void keepHeaderInSight();
    void placeLabelColumn();
    bool showToolTip(QHelpEvent* help, QAbstractItemView* view);
    bool scrollsAcross() const;
    void spreadSpareWidth();

    StringGridModel* model_;
    QTableView* labels_ = nullptr;  // column 0 drawn over the grid, so it stays when the grid scrolls across
    QTableView* header_ = nullptr;  // row 0 drawn over the grid, so it stays when the grid scrolls down
    QTableView* corner_ = nullptr;  // cell (0, 0) over both
    QTimer fitTimer_;
    std::vector<bool> unfitted_;  // columns whose texts changed since the last fit
    std::vector<int> givenWidths_;  // widths the window set itself, by column; 0 where none
    std::vector<int> fittedWidths_;  // what each column needs up to the cap, before the last one stretches
    std::vector<int> neededWidths_;  // what each column needs to show its widest text whole
    bool scrollsAcross_ = false;  // the columns are wider than the grid: room for a scroll bar below
    bool fitting_ = false;
    bool fitWaits_ = false;  // for the end of the running handler
    QString pasteReport_;
};
