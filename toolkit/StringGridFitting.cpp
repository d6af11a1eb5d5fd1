#include "toolkit/StringGrid.h"

#include "toolkit/TextWidths.h"

#include <QHeaderView>
#include <QStyle>

#include <algorithm>
#include <optional>

// The room the grid asks for and the widths of its columns.

// ---- size on screen ------------------------------------------------------------------------

int StringGrid::rowsHeight(int rows) const
{
    int height = 0;
    for (int row = 0; row < std::min(rows, model_->rows()); ++row)
        height += rowHeight(row);
    return height;
}

int StringGrid::columnsWidth() const
{
    int width = 0;
    for (int column = 0; column < model_->columns(); ++column)
        width += column < int(fittedWidths_.size()) && fittedWidths_[size_t(column)] > 0 ? fittedWidths_[size_t(column)]
                                                                                         : narrowestColumn(column);
    return width;
}

// The columns as wide as their texts, where spare room would widen them past the cap.
int StringGrid::neededWidth() const
{
    int width = columnsWidth();
    for (int column = 0; column < std::min(model_->columns(), int(neededWidths_.size())); ++column)
        if (column < int(fittedWidths_.size()) && fittedWidths_[size_t(column)] > 0)
            width += std::max(0, neededWidths_[size_t(column)] - fittedWidths_[size_t(column)]);
    return width;
}

QSize StringGrid::sizeHint() const
{
    const int frame = 2 * frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    // The grid asks for the room that shows every text whole, so that a window with room grows
    // rather than cut a formula; wide tables ask for the room of a few wide columns and scroll
    // the rest.
    const int widest = 3 * widestColumn();
    const int columns = neededWidth();
    const bool scrollsDown = model_->rows() > kRowsShownWhole;
    const int width = std::min(columns, widest) + frame + (scrollsDown ? scrollBar : 0);
    const int height = rowsHeight(kRowsShownWhole) + frame + (scrollsAcross_ ? scrollBar : 0);
    return {width, height};
}

// A grid may be narrowed to two columns and scroll across, but it keeps the height of its rows up
// to a dozen: when the window is too small for that, the window's content scrolls instead.
QSize StringGrid::minimumSizeHint() const
{
    const int frame = 2 * frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return {2 * kDefaultColumnWidth + frame + scrollBar, sizeHint().height()};
}

// Rows or widths changed: the layout asks again, and the grid stops at its last row (with room for
// a horizontal scroll bar when its columns are wider than it) so extra height goes to the window,
// not to empty grid.
void StringGrid::shapeChanged()
{
    const int frame = 2 * frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    scrollsAcross_ = scrollsAcross();
    const int full = rowsHeight(model_->rows()) + frame + (scrollsAcross_ ? scrollBar : 0);
    setMaximumHeight(std::max(full, minimumSizeHint().height()));
    updateGeometry();
}

// A hidden grid keeps its place but gets no resize event until it is shown: its width then is
// no measure, and a scroll bar counted on it would add its height to the window for nothing.
bool StringGrid::scrollsAcross() const
{
    if (!isVisible())
        return false;
    const int frame = 2 * frameWidth();
    const int scrollBar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return columnsWidth() + frame > width() - (model_->rows() > kRowsShownWhole ? scrollBar : 0);
}

// ---- widths ------------------------------------------------------------------------------

// What a cell needs beside its text: the delegate's margins on both sides and the grid line.
int StringGrid::cellPadding() const
{
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return 2 * margin + (showGrid() ? 1 : 0);
}

namespace {

constexpr int kSpreadColumns = 4;

}  // namespace

int StringGrid::textWidth(const QString& text) const { return TextWidths(font()).width(text) + cellPadding(); }

int StringGrid::narrowestColumn(int column) const
{
    const int given = column < int(givenWidths_.size()) ? givenWidths_[size_t(column)] : 0;
    return std::max({kDefaultColumnWidth, horizontalHeader()->defaultSectionSize(), given});
}

void StringGrid::columnResized(int column, int width)
{
    // The stretched last column says nothing of the width its texts need.
    if (fitting_ || column < 0 || column == model_->columns() - 1)
        return;
    if (column >= int(givenWidths_.size()))
        givenWidths_.resize(size_t(column) + 1, 0);
    givenWidths_[size_t(column)] = width;
}

int StringGrid::widestColumn() const
{
    return std::max(kDefaultColumnWidth, kWidestColumnInCharacters * fontMetrics().averageCharWidth());
}

void StringGrid::labelsChanged()
{
    columnsChanged(0, model_->columns() - 1);
    viewport()->update();
}

void StringGrid::columnsChanged(int first, int last)
{
    if (int(unfitted_.size()) != model_->columns())
        unfitted_.assign(size_t(std::max(0, model_->columns())), true);
    for (int column = std::max(0, first); column <= last && column < int(unfitted_.size()); ++column)
        unfitted_[size_t(column)] = true;
    // Started once per batch: restarting a zero timer at every cell would only re-register it.
    if (!fitTimer_.isActive())
        fitTimer_.start();
}

void StringGrid::fitColumns()
{
    fitTimer_.stop();
    const int columns = model_->columns();
    if (int(unfitted_.size()) != columns)
        unfitted_.assign(size_t(std::max(0, columns)), true);
    if (std::none_of(unfitted_.begin(), unfitted_.end(), [](bool unfitted) { return unfitted; }))
        return;
    const int cap = widestColumn();
    const int padding = cellPadding();
    const TextWidths measure(font());
    std::vector<int> widths(static_cast<size_t>(columns));
    for (int column = 0; column < columns; ++column)
        widths[size_t(column)] = narrowestColumn(column);
    std::vector<int> needs = widths;
    model_->forEachShownText([&](int column, int row, const QString& text) {
        if (!unfitted_[size_t(column)])
            return;
        int& need = needs[size_t(column)];
        // Spare room widens a cut column up to a few times the cap; past that nothing more is
        // measured, which keeps a table of long formulas quick. A label is measured as shown.
        if (need < kSpreadColumns * cap)
            need = std::max(need, std::min(kSpreadColumns * cap, measure.width(model_->shownText(column, row, text)) + padding));
    });
    fittedWidths_.resize(size_t(columns), 0);
    neededWidths_.resize(size_t(columns), 0);
    for (int column = 0; column < columns; ++column) {
        widths[size_t(column)] = std::max(widths[size_t(column)], std::min(cap, needs[size_t(column)]));
        if (unfitted_[size_t(column)] || fittedWidths_[size_t(column)] == 0) {
            fittedWidths_[size_t(column)] = widths[size_t(column)];
            neededWidths_[size_t(column)] = needs[size_t(column)];
        }
    }
    fitting_ = true;
    for (int column = 0; column < columns; ++column)
        if (unfitted_[size_t(column)] && columnWidth(column) != widths[size_t(column)])
            setColumnWidth(column, widths[size_t(column)]);
    fitting_ = false;
    std::fill(unfitted_.begin(), unfitted_.end(), false);
    spreadSpareWidth();
    shapeChanged();
    emit refitted();
}

// Room the grid has beyond its fitted columns goes first to the columns that cut their texts, as
// far as their widest text; the last column takes the rest.
void StringGrid::spreadSpareWidth()
{
    const int columns = model_->columns();
    if (columns < 2 || int(fittedWidths_.size()) < columns || int(neededWidths_.size()) < columns)
        return;
    int spare = viewport()->width();
    for (int column = 0; column < columns; ++column)
        spare -= fittedWidths_[size_t(column)];
    fitting_ = true;
    for (int column = 0; column + 1 < columns; ++column) {
        const int fitted = fittedWidths_[size_t(column)];
        const int extra = std::clamp(neededWidths_[size_t(column)] - fitted, 0, std::max(0, spare));
        spare -= extra;
        if (columnWidth(column) != fitted + extra)
            setColumnWidth(column, fitted + extra);
    }
    fitting_ = false;
}

// resizeColumnsToContents() gives a column the widest of its cells' hints (plus the grid line),
// of its header section's hint and of the header's least section size. A column with a cell whose
// hint reaches `widest` ends at `widest` whatever its other cells are, so a column of long
// formulas is measured by its longest text alone: sizeHintForColumn measures every row of a grid
// that has no more rows than its precision, so that cell is among those it measures.
void StringGrid::fitColumnsToContents(int narrowest, int widest)
{
    QHeaderView* header = horizontalHeader();
    const QHeaderView* rows = verticalHeader();
    const bool everyRowMeasured = rows->resizeContentsPrecision() < 0 || rowCount() <= rows->resizeContentsPrecision();
    ensurePolished();  // the cells are measured in the font and style sizeHintForColumn would use
    const TextWidths numbers(font());
    for (int c = 0; c < colCount(); ++c) {
        if (header->isSectionHidden(c)) {
            setColumnWidth(c, std::clamp(columnWidth(c), narrowest, widest));
            continue;
        }
        int longest = -1;
        for (int r = 0; r < rowCount(); ++r)
            if (!rows->isSectionHidden(r) && (longest < 0 || cell(c, r).size() > cell(c, longest).size()))
                longest = r;
        if (everyRowMeasured && longest >= 0 && header->maximumSectionSize() >= widest &&
            cellWidthHint(c, longest) + (showGrid() ? 1 : 0) >= widest) {
            setColumnWidth(c, widest);
            continue;
        }
        const std::optional<int> cells = cellsHint(c, narrowest, everyRowMeasured, numbers);
        const int contents = std::max(cells ? *cells : sizeHintForColumn(c), header->sectionSizeHint(c));
        const int fitted = std::clamp(contents, header->minimumSectionSize(), header->maximumSectionSize());
        setColumnWidth(c, std::clamp(fitted, narrowest, widest));
    }
}

// Measuring each cell as sizeHintForColumn does takes most of a second in a table of a thousand rows
// by a hundred columns of numbers. Of the numbers of a column only the widest is measured so, and
// the few other texts one by one, which gives the width sizeHintForColumn gives where it measures
// every row. Past its precision it leaves out some row, depending on where the grid is scrolled; a
// width of at most `narrowest` still fits the column as that one does, as the fit is then the same
// for any width up to `narrowest`. A wider column is left to sizeHintForColumn.
std::optional<int> StringGrid::cellsHint(int column, int narrowest, bool everyRowMeasured, const TextWidths& numbers) const
{
    const int gridLine = showGrid() ? 1 : 0;
    int widest = 0;  // as the delegate gives it, without the grid line
    int widestNumber = -1;
    qreal widestSum = -1;
    for (int row = 0; row < rowCount(); ++row) {
        if (verticalHeader()->isSectionHidden(row))
            continue;
        if (const std::optional<qreal> sum = numbers.numberWidth(cell(column, row))) {
            if (*sum > widestSum) {
                widestSum = *sum;
                widestNumber = row;
            }
            continue;
        }
        widest = std::max(widest, cellWidthHint(column, row));
        if (!everyRowMeasured && widest + gridLine > narrowest)
            return {};
    }
    if (widestNumber >= 0)
        widest = std::max(widest, cellWidthHint(column, widestNumber));
    if (!everyRowMeasured && widest + gridLine > narrowest)
        return {};
    return widest + gridLine;
}

int StringGrid::cellWidthHint(int column, int row) const
{
    const QModelIndex index = model_->index(row, column);
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    return itemDelegateForIndex(index)->sizeHint(option, index).width();
}

QString StringGrid::cutText(const QModelIndex& index) const
{
    if (!index.isValid())
        return {};
    const QString text = model_->shownText(index.column(), index.row(), model_->cell(index.column(), index.row()));
    if (text.isEmpty() || textWidth(text) <= columnWidth(index.column()))
        return {};
    return text;
}
