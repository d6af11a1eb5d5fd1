/*
 * Lets a computation read and write one window's controls by name and draw on the shared chart
 * window. The constructor indexes the controls, and control looks each name up with its expected
 * type. Cell and field access polls for a cancel through keepAlive, and progress does so through
 * its report, so these calls can leave by throwing HandlerRefused. Curve calls are passed on to
 * Form6, which showChart also tells what the curves belong to.
 */
#include "toolkit/WidgetSystemIO.h"

#include "engine/Refusal.h"
#include "engine/SharedNames.h"
#include "engine/SharedTexts.h"
#include "toolkit/LongComputation.h"
#include "toolkit/Messages.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemChanges.h"
#include "toolkit/TForm6.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QWidget>

#include <algorithm>

WidgetSystemIO::WidgetSystemIO(QWidget* window) : window_(window)
{
    // The window itself first (a lone grid is its own window), then the first of equal names, as
    // findChild would find it.
    controls_.insert(window->objectName(), window);
    // The index is taken once, so a control added or renamed after construction is not found under
    // its new name.
    for (QWidget* child : window->findChildren<QWidget*>())
        if (!child->objectName().isEmpty() && !controls_.contains(child->objectName()))
            controls_.insert(child->objectName(), child);
}

template <typename T>
T* WidgetSystemIO::control(const QString& name) const
{
    // An unknown name yields null, which qobject_cast passes through, so a missing control and one
    // of the wrong type both end in qFatal.
    T* found = qobject_cast<T*>(controls_.value(name));
    if (!found)
        qFatal("%s has no control named %s", qPrintable(window_->objectName()), qPrintable(name));
    return found;
}

namespace {

// A cancel ends the handler the way a failed check does: its message, then the refusal.
[[noreturn]] void endCancelled()
{
    ShowMessage(SharedTexts::Cancelled);
    throw HandlerRefused();
}

}  // namespace

void WidgetSystemIO::keepAlive() const
{
    // Callers poll before they touch a control, so a cancel leaves that cell or field unwritten,
    // while earlier writes stay.
    if (LongComputation::Poll(window_))
        endCancelled();
}

QString WidgetSystemIO::fieldText(const QString& field) const
{
    keepAlive();
    return control<QLineEdit>(field)->text();
}

QString WidgetSystemIO::cellText(const QString& grid, int column, int row) const
{
    keepAlive();
    return control<StringGrid>(grid)->cell(column, row);
}

QStringList WidgetSystemIO::cellTexts(const QString& grid, int row, int firstColumn, int lastColumn) const
{
    keepAlive();
    const StringGrid* table = control<StringGrid>(grid);
    QStringList texts;
    // lastColumn is included: columns 2 to 4 give 3 texts. A range such as 3 to 2 gives 0 here
    // rather than a negative size, and the list stays empty.
    texts.reserve(std::max(lastColumn - firstColumn + 1, 0));
    for (int column = firstColumn; column <= lastColumn; ++column)
        texts << table->cell(column, row);
    return texts;
}

// This query and the two counts below do not poll, so a cancel never ends the handler from inside
// them.
bool WidgetSystemIO::isChecked(const QString& box) const { return control<QCheckBox>(box)->isChecked(); }

int WidgetSystemIO::rowCount(const QString& grid) const { return control<StringGrid>(grid)->rowCount(); }

int WidgetSystemIO::columnCount(const QString& grid) const { return control<StringGrid>(grid)->colCount(); }

void WidgetSystemIO::setCell(const QString& grid, int column, int row, const QString& text)
{
    keepAlive();
    control<StringGrid>(grid)->setCell(column, row, text);
}

// A row in one go: the grid announces the change once rather than once a cell.
void WidgetSystemIO::setCells(const QString& grid, int firstColumn, int row, const QStringList& texts)
{
    keepAlive();
    StringGrid* table = control<StringGrid>(grid);
    // The batch must live until the loop is done, so it is a named local. With firstColumn 2,
    // three texts fill columns 2, 3 and 4.
    StringGridBatch batch(table->gridModel());
    for (int i = 0; i < texts.size(); ++i)
        table->setCell(firstColumn + i, row, texts[i]);
}

void WidgetSystemIO::setRowCount(const QString& grid, int rows)
{
    keepAlive();
    control<StringGrid>(grid)->setRowCount(rows);
}

void WidgetSystemIO::setColumnCount(const QString& grid, int columns)
{
    keepAlive();
    control<StringGrid>(grid)->setColCount(columns);
}

void WidgetSystemIO::clearCells(const QString& grid, long long lastColumn, long long lastRow)
{
    keepAlive();
    control<StringGrid>(grid)->clearCells(lastColumn, lastRow);
}

void WidgetSystemIO::setVisible(const QString& name, bool visible)
{
    keepAlive();
    control<QWidget>(name)->setVisible(visible);
}

void WidgetSystemIO::setFieldText(const QString& field, const QString& text)
{
    keepAlive();
    control<QLineEdit>(field)->setText(text);
}

void WidgetSystemIO::showMessage(const QString& text) { ShowMessage(text); }

// The cell is brought into the grid's view, then into the window's, and the keyboard
// goes to it so the user can type the correction at once.
void WidgetSystemIO::showCell(const QString& grid, int column, int row)
{
    StringGrid* table = control<StringGrid>(grid);
    // The model takes the row first, while this class passes the column first.
    const QModelIndex index = table->model()->index(row, column);
    table->scrollTo(index);
    table->setCurrentIndex(index);
    // Taken only after scrollTo, because scrolling moves the cell's rectangle within the viewport.
    const QRect cell = table->visualRect(index);
    // The walk goes on to the outermost parent, so nested scroll areas are each scrolled, the
    // innermost first.
    for (QWidget* outer = table->parentWidget(); outer; outer = outer->parentWidget())
        if (auto* area = qobject_cast<QScrollArea*>(outer)) {
            // The rectangle is in the grid viewport's coordinates, but ensureVisible expects those
            // of the area's content widget. The margins reach from the centre past the cell's
            // edges: a cell 100 wide asks for 58 on each side.
            const QPoint centre = table->viewport()->mapTo(area->widget(), cell.center());
            area->ensureVisible(centre.x(), centre.y(), cell.width() / 2 + 8, cell.height() / 2 + 8);
        }
    table->setFocus(Qt::OtherFocusReason);
}

// Paints at once instead of queuing an update for the event loop, which does not run again until
// the handler yields.
void WidgetSystemIO::repaint() { window_->repaint(); }

void WidgetSystemIO::progress(const QString& step, int done, int total)
{
    // A true result means cancelled and ends the handler just as keepAlive does.
    if (LongComputation::Report(window_, step, done, total))
        endCancelled();
}

void WidgetSystemIO::clearCurves() { Form6->ClearCurves(); }

void WidgetSystemIO::addPoint(int curve, double x, double y)
{
    keepAlive();
    Form6->AddPoint(curve, x, y);
}

// The chart names the window's system and the states the window plots, as they were typed.
void WidgetSystemIO::showChart()
{
    const auto typed = [this](const QString& name) {
        // Looked up without control on purpose of tolerance: a window lacking one of these fields
        // gives an empty text here, where control would end the program.
        auto* field = qobject_cast<QLineEdit*>(controls_.value(name));
        return field ? field->text().trimmed() : QString();
    };
    // Set when the chart is shown, as an earlier clearCurves has wiped the subject lines.
    Form6->SetSubject(SystemCaption(window_), typed(SharedNames::StavKresli), typed(SharedNames::KritStav));
    Form6->ShowChart();
    // Comes after ShowChart, since a dialog raised earlier could end up beneath the chart window.
    LongComputation::RaiseDialog();
}
