/*
 * Collects the notes on a window's model and shows them in a list and on the grid cells they
 * concern. A press of the followed button or a call of RefreshModelNotes leads to refresh, which
 * asks WindowNotes for the notes, renews the marks and then rewrites the list. WindowNotes joins
 * the system's description with the window's contents, the visibility of its grids and its curves
 * in the shared chart.
 */
#include "toolkit/ModelNotesView.h"

#include "toolkit/StringGrid.h"
#include "toolkit/SystemChanges.h"
#include "toolkit/TForm6.h"
#include "toolkit/WidgetSystemIO.h"

#include <QAbstractButton>
#include <QEvent>
#include <QLabel>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

constexpr int kRowsShown = 6;

}  // namespace

CurvePoints ShownCurves(QWidget* window)
{
    // Stays without points when there is no chart window or it shows another system.
    CurvePoints curves;
    if (!Form6 || Form6->SubjectSystem() != SystemCaption(window))
        return curves;
    // Series are numbered from 1 and the array from 0, so series 3 goes to index 2.
    for (int number = 1; number <= 3; ++number)
        curves[size_t(number - 1)] = Form6->Series(number)->points();
    return curves;
}

bool ControlShown(QWidget* window, const QString& name)
{
    const QWidget* control = window->findChild<QWidget*>(name);
    // isHidden, unlike isVisible, does not depend on the window being on screen. A name that is
    // not found counts as not shown.
    return control && !control->isHidden();
}

QList<ModelNote> WindowNotes(QWidget* window, const SystemDescription& description)
{
    const WidgetSystemIO io(window);
    return ModelNotes(description, io, [window](const QString& grid) { return ControlShown(window, grid); },
                      ShownCurves(window));
}

void RefreshModelNotes(QWidget* window)
{
    if (auto* view = window->findChild<ModelNotesView*>())
        view->refresh();
}

// The description is kept by reference, so it must outlive the view.
ModelNotesView::ModelNotesView(QWidget* window, const SystemDescription& description)
    : QWidget(window), window_(window), description_(description)
{
    setObjectName(QStringLiteral("ModelNotes"));
    caption_ = new QLabel(ModelNoteTexts::Heading, this);
    QFont font = caption_->font();
    font.setBold(true);
    caption_->setFont(font);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("ModelNotesList"));
    list_->setWordWrap(true);
    list_->setTextElideMode(Qt::ElideNone);
    list_->setResizeMode(QListView::Adjust);
    list_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Room for six rows of three text lines: with a line spacing of 16 pixels, at most 16 * 3 * 6
    // = 288.
    list_->setMaximumHeight(list_->fontMetrics().lineSpacing() * 3 * kRowsShown);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(caption_);
    layout->addWidget(list_);
    hide();
}

void ModelNotesView::changeEvent(QEvent* event)
{
    // Only the list is written anew: marking the cells again would count as a change of the system.
    if (event->type() == QEvent::LanguageChange && !notes_.isEmpty()) {
        notes_ = WindowNotes(window_, description_);
        showList();
    }
    QWidget::changeEvent(event);
}

void ModelNotesView::follow(QAbstractButton* compute)
{
    // Qt calls directly connected slots in the order of their connection, so a handler connected
    // earlier has finished when refresh reads its results.
    connect(compute, &QAbstractButton::clicked, this, &ModelNotesView::refresh);
}

void ModelNotesView::refresh()
{
    notes_ = WindowNotes(window_, description_);
    // Every grid is cleared before any cell is marked, so marks of earlier notes go even from
    // grids that no note mentions now.
    for (StringGrid* grid : window_->findChildren<StringGrid*>())
        grid->gridModel()->clearMarks();
    for (const ModelNote& note : notes_)
        for (const NotedCell& cell : note.cells)
            if (auto* grid = window_->findChild<StringGrid*>(cell.grid))
                grid->gridModel()->markCell(cell.column, cell.row, note.text);
    showList();
}

void ModelNotesView::showList()
{
    list_->clear();
    for (const ModelNote& note : notes_)
        list_->addItem(QStringLiteral("• ") + note.text);
    setVisible(!notes_.isEmpty());
}
