#pragma once
// The texts a grid exchanges with the clipboard, apart from any widget: a block of cells, as the
// grid shows them (its labels in the language shown), is written with tabs between the cells and
// a newline after all but the last row, the way spreadsheets exchange tables, and read back from
// tabs or, where the text has none, semicolons.
#include <QList>
#include <QModelIndexList>
#include <QString>
#include <QStringList>

class StringGridModel;

namespace GridClipboard {

// The rectangle of cells, column left ... right and row top ... bottom, as shown.
QString BlockText(const StringGridModel& model, int left, int top, int right, int bottom);

// The smallest rectangle holding every index, as BlockText; cells inside it that are not in the
// list are written empty, so the columns stay in line. No index, no text.
QString IndexesText(const StringGridModel& model, const QModelIndexList& indexes);

// A copied block back as rows of cells. A last empty line (the newline spreadsheets end a block
// with) is no row; "\r\n" counts as one newline.
QList<QStringList> ParseBlock(const QString& text);

// Types the block into the grid with its first cell at (column, row), cell by cell through the
// model's typing, as one batch. Cells past the grid's edge and cells landing on a cell nobody
// types (the fixed row, the label columns) are dropped. Returns how many cells were typed.
int PasteBlock(StringGridModel& model, int column, int row, const QList<QStringList>& block);

// Empties the listed cells the user types, as typing an empty text would; returns how many.
int ClearTypedCells(StringGridModel& model, const QModelIndexList& indexes);

}  // namespace GridClipboard
