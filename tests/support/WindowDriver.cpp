/*
 * Looks up each control by object name and type under the driven window and acts on it through
 * Qt's own calls, so the window reacts through its signals. A failed lookup in find records a test
 * failure and gives null, and the callers then do nothing or return an empty value, -1 or false.
 * Chart series are read from the shared Form6 instead.
 */
#include "WindowDriver.h"

#include "toolkit/TForm6.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QCheckBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QWidget>
#include <gtest/gtest.h>

template <typename T>
T* WindowDriver::find(const QString& name) const
{
    // The type counts too: a control with the right name but another class is not found.
    T* control = window_->findChild<T*>(name);
    if (!control)
        ADD_FAILURE() << "no control named " << name.toStdString();
    return control;
}

void WindowDriver::type(const QString& field, const QString& text)
{
    if (auto* edit = find<QLineEdit>(field))
        edit->setText(text);
}

void WindowDriver::tick(const QString& box, bool ticked)
{
    if (auto* check = find<QCheckBox>(box))
        check->setChecked(ticked);
}

void WindowDriver::typeCell(const QString& grid, int column, int row, const QString& text)
{
    if (auto* view = find<QAbstractItemView>(grid)) {
        QAbstractItemModel* model = view->model();
        // The model takes the row first, while the driver's methods take the column first.
        const bool accepted = model->setData(model->index(row, column), text, Qt::EditRole);
        if (!accepted)
            ADD_FAILURE() << "cell (" << column << ", " << row << ") of " << grid.toStdString() << " refused text";
    }
}

void WindowDriver::typeRows(const QString& grid, const QList<QStringList>& rows)
{
    for (int r = 0; r < rows.size(); ++r)
        for (int c = 0; c < rows[r].size(); ++c)
            typeCell(grid, c + 1, r + 1, rows[r][c]);
}

QStringList WindowDriver::press(const QString& button)
{
    // Emptied before the click, so the result holds this press alone.
    catcher_.clear();
    if (auto* control = find<QAbstractButton>(button))
        control->click();
    return catcher_.texts();
}

QString WindowDriver::text(const QString& field) const
{
    auto* edit = find<QLineEdit>(field);
    return edit ? edit->text() : QString();
}

QString WindowDriver::cell(const QString& grid, int column, int row) const
{
    auto* view = find<QAbstractItemView>(grid);
    if (!view)
        return {};
    QAbstractItemModel* model = view->model();
    if (row >= model->rowCount() || column >= model->columnCount())
        return QStringLiteral("<outside>");
    return model->data(model->index(row, column), Qt::DisplayRole).toString();
}

QStringList WindowDriver::row(const QString& grid, int row) const
{
    QStringList result;
    // An unknown grid has a column count of -1, so the loop does not run and the row is empty.
    for (int c = 0; c < columnCount(grid); ++c)
        result << cell(grid, c, row);
    return result;
}

int WindowDriver::rowCount(const QString& grid) const
{
    auto* view = find<QAbstractItemView>(grid);
    return view ? view->model()->rowCount() : -1;
}

int WindowDriver::columnCount(const QString& grid) const
{
    auto* view = find<QAbstractItemView>(grid);
    return view ? view->model()->columnCount() : -1;
}

bool WindowDriver::visible(const QString& control) const
{
    auto* widget = find<QWidget>(control);
    // isHidden looks at the control's own state, so a control in a window that is not on screen
    // still counts as visible unless it was hidden itself.
    return widget && !widget->isHidden();
}

QList<QPointF> WindowDriver::points(const QString& series)
{
    QLineSeries* found = nullptr;
    // Without a chart window the loop ends at once and the series is reported as missing.
    for (int number = 1; Form6 && number <= 3; ++number)
        if (Form6->Series(number)->objectName() == series)
            found = Form6->Series(number);
    if (!found) {
        ADD_FAILURE() << "no series named " << series.toStdString();
        return {};
    }
    return found->points();
}

void WindowDriver::EnsureChartWindow()
{
    if (!Form6)
        Form6 = new TForm6();
}
