#include "toolkit/StringGrid.h"

#include "toolkit/FormBuilder.h"
#include "toolkit/LongComputation.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QResizeEvent>

#include <algorithm>

// The grid is written by concern: its keys and editing (StringGridKeys), its clipboard
// (StringGridCopyPaste, over the texts of StringGridClipboard), the widths and room it takes
// (StringGridFitting, measuring through TextWidths), and the views drawn over its cells
// (StringGridPainting). Here it is put together, and its events go to those.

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

void StringGrid::resizeEvent(QResizeEvent* event)
{
    QTableView::resizeEvent(event);
    placeLabelColumn();
    if (scrollsAcross() != scrollsAcross_)
        shapeChanged();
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
