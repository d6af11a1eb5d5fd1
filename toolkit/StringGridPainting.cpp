#include "toolkit/StringGrid.h"

#include "toolkit/LongToolTip.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QToolTip>

#include <algorithm>

// What the grid draws over its own cells: the label column, the header row and their corner,
// each a view of the same cells, so they stay in sight while the cells scroll; and the tooltips
// of its cells, over those views too.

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
