#include "toolkit/StringGrid.h"

#include "engine/Language.h"
#include "toolkit/FormBuilder.h"
#include "toolkit/LongComputation.h"
#include "toolkit/LongToolTip.h"
#include "toolkit/StringGridClipboard.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include <QFocusEvent>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QResizeEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string_view>

StringGrid::StringGrid(QWidget* parent, const QString& name, int columns, int rows, int fixedColumns, bool editable)
    : QTableView(parent), model_(new StringGridModel(columns, rows, this))
{
    setObjectName(name);
    model_->setFixed(fixedColumns, 1);
    model_->setEditable(editable);
    model_->setFirstTypedColumn(editable ? std::max(1, fixedColumns) : fixedColumns);
    setModel(model_);
    setItemDelegate(new AnyLengthDelegate(this));
    horizontalHeader()->hide();
    verticalHeader()->hide();
    horizontalHeader()->setDefaultSectionSize(kDefaultColumnWidth);
    // A grid wider than its columns gives the rest to its last column rather than leaving a blank.
    horizontalHeader()->setStretchLastSection(true);
    // Rows as high as the font needs, so a larger font or scale never cuts a line.
    verticalHeader()->setDefaultSectionSize(std::max(24, fontMetrics().height() + 8));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Typing, F2 or a double click edits a cell; moving between cells with the arrows does not,
    // so the keyboard can walk the grid. A click on the current cell only selects it, as in a
    // spreadsheet: an editor it opened would come up a double-click time later, and the keys typed
    // or pasted meanwhile would be lost or land in it as one line.
    const EditTriggers typing =
        QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed;
    setEditTriggers(editable ? typing : QAbstractItemView::NoEditTriggers);
    // Tab is ours (focusNextPrevChild): in an editable grid it walks the typed cells, elsewhere it
    // moves on to the next control. The arrows move between cells.
    setTabKeyNavigation(false);
    // One rectangle of cells at a time, as the clipboard exchanges rectangles.
    setSelectionMode(QAbstractItemView::ContiguousSelection);

    // A handler writes many cells one by one; the widths are fitted once, when it is done. A long
    // handler lets the event loop run while it writes on, so the fit waits for its end.
    fitTimer_.setSingleShot(true);
    fitTimer_.setInterval(0);
    connect(&fitTimer_, &QTimer::timeout, this, [this] {
        if (!LongComputation::Running()) {
            fitColumns();
        } else if (!fitWaits_) {
            fitWaits_ = true;
            LongComputation::WhenEnded(this, [this] {
                fitWaits_ = false;
                fitTimer_.start();
            });
        }
    });
    connect(model_, &QAbstractItemModel::modelReset, this, [this] { columnsChanged(0, model_->columns() - 1); });
    connect(model_, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                columnsChanged(topLeft.column(), bottomRight.column());
            });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this,
            [this](int column, int, int width) { columnResized(column, width); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, &StringGrid::shapeChanged);
    connect(model_, &QAbstractItemModel::modelReset, this, &StringGrid::shapeChanged);
    columnsChanged(0, columns - 1);
    shapeChanged();
    keepHeaderInSight();
    if (fixedColumns > 0 || editable)
        keepLabelsInSight();
    placeLabelColumn();
}

// A view of the grid's own cells drawn over a part of it, which takes no focus and no typing.
QTableView* StringGrid::overlay(const QString& name)
{
    auto* view = new QTableView(this);
    view->setObjectName(name);
    view->setModel(model_);
    view->setFocusPolicy(Qt::NoFocus);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->horizontalHeader()->hide();
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(verticalHeader()->defaultSectionSize());
    view->horizontalHeader()->setDefaultSectionSize(horizontalHeader()->defaultSectionSize());
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->setFrameShape(QFrame::NoFrame);
    view->viewport()->installEventFilter(this);
    return view;
}

void StringGrid::keepLabelsInSight()
{
    labels_ = overlay(QStringLiteral("LabelColumn"));
    labels_->setSelectionModel(selectionModel());
    labels_->setSelectionMode(selectionMode());
    // Cells slide under the label column pixel by pixel rather than a whole column at a time.
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    const auto hideDataColumns = [this] {
        for (int column = 1; column < model_->columns(); ++column)
            labels_->setColumnHidden(column, true);
        labels_->setColumnWidth(0, columnWidth(0));
    };
    hideDataColumns();
    connect(model_, &QAbstractItemModel::modelReset, labels_, hideDataColumns);
    connect(horizontalHeader(), &QHeaderView::sectionResized, labels_, [this](int column, int, int width) {
        if (column == 0) {
            labels_->setColumnWidth(0, width);
            placeLabelColumn();
        }
    });
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, labels_->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(labels_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    // The label above the labels, where the header row and the label column meet.
    corner_ = overlay(QStringLiteral("HeaderCorner"));
    corner_->setSelectionMode(QAbstractItemView::NoSelection);
    connect(model_, &QAbstractItemModel::modelReset, corner_, [this] { corner_->setColumnWidth(0, columnWidth(0)); });
    connect(horizontalHeader(), &QHeaderView::sectionResized, corner_, [this](int column, int, int width) {
        if (column == 0)
            corner_->setColumnWidth(0, width);
    });
    corner_->setColumnWidth(0, columnWidth(0));
    placeLabelColumn();
}

// Row 0 drawn over the top of the cells, following them across, so the headings stay in sight
// when the grid scrolls down; it shows only the header row, its own view never scrolling down.
void StringGrid::keepHeaderInSight()
{
    header_ = overlay(QStringLiteral("HeaderRow"));
    header_->setSelectionMode(QAbstractItemView::NoSelection);
    header_->setAutoScroll(false);
    const auto copyWidths = [this] {
        for (int column = 0; column < model_->columns(); ++column)
            if (header_->columnWidth(column) != columnWidth(column))
                header_->setColumnWidth(column, columnWidth(column));
        header_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    };
    connect(model_, &QAbstractItemModel::modelReset, header_, copyWidths);
    connect(horizontalHeader(), &QHeaderView::sectionResized, header_,
            [this](int column, int, int width) { header_->setColumnWidth(column, width); });
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, header_->horizontalScrollBar(), &QAbstractSlider::setValue);
    copyWidths();
}

// A cell the keyboard or a check goes to is brought out from under the label column.
void StringGrid::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    // Nor is a cell left under the header row.
    const int headerBottom = header_ ? header_->geometry().bottom() + 1 - viewport()->geometry().top() : 0;
    const int top = visualRect(index).top();
    if (index.row() > 0 && top < headerBottom)
        verticalScrollBar()->setValue(verticalScrollBar()->value() -
                                      (verticalScrollMode() == ScrollPerItem ? 1 : headerBottom - top));
    if (!labels_ || index.column() == 0)
        return;
    const int covered = labels_->geometry().right() + 1 - viewport()->geometry().left();
    const int left = visualRect(index).left();
    if (left < covered)
        horizontalScrollBar()->setValue(horizontalScrollBar()->value() - (covered - left));
}

// Over the viewport's first column, as high as the viewport, so no scroll bar is covered.
// The header row over the viewport's first row, as wide as the viewport; the corner over both.
void StringGrid::placeLabelColumn()
{
    const QRect area = viewport()->geometry();
    const int headerHeight = std::min(model_->rows() > 0 ? rowHeight(0) : 0, area.height());
    if (header_) {
        header_->setGeometry(area.x(), area.y(), area.width(), headerHeight);
        header_->setVisible(headerHeight > 0);
        header_->raise();
    }
    if (!labels_)
        return;
    labels_->setGeometry(area.x(), area.y(), std::min(columnWidth(0), area.width()), area.height());
    labels_->verticalScrollBar()->setValue(verticalScrollBar()->value());
    corner_->setGeometry(area.x(), area.y(), std::min(columnWidth(0), area.width()), headerHeight);
    corner_->setVisible(headerHeight > 0);
    corner_->raise();
}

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
    const int widest = std::max(3 * widestColumn(), columnsWidth());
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

void StringGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeLabelColumn();
    if (scrollsAcross() != scrollsAcross_)
        shapeChanged();
}

// ---- typing ------------------------------------------------------------------------------

QModelIndex StringGrid::firstTypedCell() const { return neighbourTypedCell(model_->index(0, 0), true); }

QModelIndex StringGrid::lastTypedCell() const
{
    const QModelIndex last = model_->index(model_->rows() - 1, model_->columns() - 1);
    if (!last.isValid() || !model_->isTyped(last.column(), last.row()))
        return {};
    return last;
}

// The typed cells in reading order: row 1 from the first typed column to the last column, then
// row 2, and so on. A label cell sits just before the typed cells of its row.
QModelIndex StringGrid::neighbourTypedCell(const QModelIndex& from, bool forward) const
{
    const int first = firstTypedColumn();
    const long long perRow = model_->columns() - first;
    const long long rows = model_->rows() - 1;
    if (perRow <= 0 || rows <= 0)
        return {};
    long long position;
    if (!from.isValid() || from.row() < 1) {
        position = forward ? 0 : -1;
    } else {
        const long long rowStart = (from.row() - 1) * perRow;
        if (from.column() < first)
            position = forward ? rowStart : rowStart - 1;
        else
            position = rowStart + (from.column() - first) + (forward ? 1 : -1);
    }
    if (position < 0 || position >= rows * perRow)
        return {};
    return model_->index(int(1 + position / perRow), int(first + position % perRow));
}

void StringGrid::focusInEvent(QFocusEvent* event)
{
    const QModelIndex current = currentIndex();
    QModelIndex entry;
    if (typingGrid()) {
        if (event->reason() == Qt::TabFocusReason)
            entry = firstTypedCell();
        else if (event->reason() == Qt::BacktabFocusReason)
            entry = lastTypedCell();
        else if (!current.isValid() || !model_->isTyped(current.column(), current.row()))
            entry = firstTypedCell();
    } else if (!current.isValid() || model_->isFixed(current.column(), current.row())) {
        int firstColumn = 0;
        while (firstColumn < model_->columns() && model_->isFixed(firstColumn, 1))
            ++firstColumn;
        entry = model_->index(1, firstColumn);
    }
    if (entry.isValid() && entry != current)
        moveTo(entry);
    QTableView::focusInEvent(event);
}

// Tab and Shift+Tab on the grid itself (an open editor hands them over through closeEditor).
bool StringGrid::focusNextPrevChild(bool next)
{
    if (typingGrid() && hasFocus()) {
        const QModelIndex target = neighbourTypedCell(currentIndex(), next);
        if (target.isValid()) {
            moveTo(target);
            return true;
        }
    }
    return QTableView::focusNextPrevChild(next);
}

void StringGrid::keyPressEvent(QKeyEvent* event)
{
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (typingGrid() && enter && state() != EditingState) {
        moveDown();
        event->accept();
        return;
    }
    if (state() != EditingState && clipboardKey(event)) {
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}

// Enter in an editor commits (SubmitModelCache), Tab and Shift+Tab commit and move on, Escape
// reverts; the text is in the model before the editor closes.
void StringGrid::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    switch (hint) {
    case QAbstractItemDelegate::EditNextItem:
    case QAbstractItemDelegate::EditPreviousItem:
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        if (hasFocus())
            focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    case QAbstractItemDelegate::SubmitModelCache:
        QTableView::closeEditor(editor, hint);
        moveDown();
        return;
    default:
        QTableView::closeEditor(editor, hint);
    }
}

// At the last row Enter stays, so the last value typed stays in sight.
void StringGrid::moveDown()
{
    const QModelIndex current = currentIndex();
    if (current.isValid() && current.row() + 1 < model_->rows())
        moveTo(model_->index(current.row() + 1, current.column()));
}

void StringGrid::moveTo(const QModelIndex& index)
{
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

// A printable key replaces the text (the editor opens with it selected); F2 and a double click
// keep it and put the cursor after it.
bool StringGrid::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event)
{
    const bool opened = QTableView::edit(index, trigger, event);
    const bool keepsText = trigger == EditKeyPressed || trigger == DoubleClicked;
    if (opened)
        if (auto* line = qobject_cast<QLineEdit*>(indexWidget(index))) {
            line->installEventFilter(this);
            if (keepsText) {
                line->deselect();
                line->end(false);
            }
        }
    return opened;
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

// The keys move among the data cells: a label cell or the header row is never where Home,
// Ctrl+Home, the page keys or the arrows end.
QModelIndex StringGrid::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    return nearestDataCell(QTableView::moveCursor(action, modifiers));
}

QModelIndex StringGrid::nearestDataCell(const QModelIndex& index) const
{
    if (!index.isValid() || model_->rows() < 2 || firstTypedColumn() >= model_->columns())
        return index;
    return model_->index(std::max(index.row(), 1), std::max(index.column(), firstTypedColumn()));
}

// Typing on a label cell of an editable grid must not jump to some cell that starts alike.
void StringGrid::keyboardSearch(const QString& search)
{
    if (!typingGrid())
        QTableView::keyboardSearch(search);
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

// Numbers make up nearly all the cells of a large table. Their characters are measured once and
// added up, which is many times quicker than laying out each text and gives the same width, as
// fonts do not kern digits; any other text is laid out whole. Widths are kept in fractions of a
// pixel and rounded up at the end, as the cell's painter cuts a text that is wider by a fraction.
class TextMeasure {
public:
    explicit TextMeasure(const QFontMetricsF& metrics) : metrics_(metrics)
    {
        for (const char character : QByteArrayLiteral("0123456789,.-+eE "))
            if (character)
                advances_[uchar(character)] = metrics.horizontalAdvance(QLatin1Char(character));
    }

    int width(const QString& text) const
    {
        qreal sum = 0;
        for (const QChar character : text) {
            const ushort code = character.unicode();
            if (code >= 128 || advances_[code] == 0)
                return int(std::ceil(metrics_.horizontalAdvance(text)));
            sum += advances_[code];
        }
        return int(std::ceil(sum));
    }

private:
    const QFontMetricsF& metrics_;
    std::array<qreal, 128> advances_{};
};

}  // namespace

// Where a font neither kerns nor joins any two characters of numbers, the width it lays a number
// out with is the sum of its characters' advances, so of two numbers the one with the larger sum
// is the wider. Whether it does is found out once per font.
class StringGrid::NumberWidths {
public:
    explicit NumberWidths(const QFont& font)
    {
        const QFontMetricsF metrics(font);
        for (const char character : kCharacters)
            advances_[uchar(character)] = metrics.horizontalAdvance(QLatin1Char(character));
        static QHash<QString, bool> addUpByFont;
        if (!addUpByFont.contains(font.key()))
            addUpByFont.insert(font.key(), addsUp(metrics));
        addUp_ = addUpByFont.value(font.key());
    }

    // The sum of the advances of a number's characters (0 for an empty text), or nothing for any
    // other text and in a font where the sums do not order numbers by width.
    std::optional<qreal> width(const QString& text) const
    {
        if (!addUp_)
            return {};
        qreal sum = 0;
        for (const QChar character : text) {
            const ushort code = character.unicode();
            if (code >= advances_.size() || advances_[code] <= 0)
                return {};
            sum += advances_[code];
        }
        return sum;
    }

private:
    // The characters of a number as FloatToStr writes it. A space is not among them: a line of
    // text leaves a trailing space out of its width.
    static constexpr std::string_view kCharacters = "0123456789,.-+eE";

    bool addsUp(const QFontMetricsF& metrics) const
    {
        for (const char first : kCharacters) {
            if (!(advances_[uchar(first)] > 0) || metrics.horizontalAdvance(QString(QLatin1Char(first))) != advances_[uchar(first)])
                return false;
            for (const char second : kCharacters)
                if (metrics.horizontalAdvance(QString(QLatin1Char(first)) + QLatin1Char(second)) !=
                    advances_[uchar(first)] + advances_[uchar(second)])
                    return false;
        }
        return true;
    }

    std::array<qreal, 128> advances_{};
    bool addUp_ = false;
};

int StringGrid::textWidth(const QString& text) const
{
    const QFontMetricsF metrics(font());
    return TextMeasure(metrics).width(text) + cellPadding();
}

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
    const QFontMetricsF metrics(font());
    const TextMeasure measure(metrics);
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
    const NumberWidths numbers(font());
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
std::optional<int> StringGrid::cellsHint(int column, int narrowest, bool everyRowMeasured, const NumberWidths& numbers) const
{
    const int gridLine = showGrid() ? 1 : 0;
    int widest = 0;  // as the delegate gives it, without the grid line
    int widestNumber = -1;
    qreal widestSum = -1;
    for (int row = 0; row < rowCount(); ++row) {
        if (verticalHeader()->isSectionHidden(row))
            continue;
        if (const std::optional<qreal> sum = numbers.width(cell(column, row))) {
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

bool StringGrid::viewportEvent(QEvent* event)
{
    if (event->type() == QEvent::Resize) {
        spreadSpareWidth();
        placeLabelColumn();
    }
    if (event->type() != QEvent::ToolTip)
        return QTableView::viewportEvent(event);
    return showToolTip(static_cast<QHelpEvent*>(event), this);
}

bool StringGrid::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() && indexWidget(currentIndex()) == watched &&
        editorPaste(static_cast<QWidget*>(watched), static_cast<QKeyEvent*>(event)))
        return true;
    QTableView* over = labels_ && watched == labels_->viewport()   ? labels_
                       : header_ && watched == header_->viewport() ? header_
                       : corner_ && watched == corner_->viewport() ? corner_
                                                                   : nullptr;
    if (over) {
        if (event->type() == QEvent::ToolTip)
            return showToolTip(static_cast<QHelpEvent*>(event), over);
        if (event->type() == QEvent::ContextMenu) {  // the grid's own menu, over its labels too
            contextMenuEvent(static_cast<QContextMenuEvent*>(event));
            return true;
        }
    }
    return QTableView::eventFilter(watched, event);
}

bool StringGrid::showToolTip(QHelpEvent* help, QAbstractItemView* view)
{
    const QModelIndex at = view->indexAt(help->pos());
    QString text = cutText(at);
    // A cell a note on the model is about tells the note too.
    if (const QString note = at.isValid() ? model_->mark(at.column(), at.row()) : QString(); !note.isEmpty())
        text = text.isEmpty() ? note : text + QStringLiteral("\n\n") + note;
    if (text.isEmpty()) {
        QToolTip::hideText();
        help->ignore();
    } else {
        ShowFittedToolTip(help->globalPos(), text, view->viewport(), view->visualRect(at));
    }
    return true;
}

// ---- clipboard ---------------------------------------------------------------------------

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
