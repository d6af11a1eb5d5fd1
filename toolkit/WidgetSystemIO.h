#pragma once
// Both engine interfaces over the widgets of one window: each control is found among the
// window's children by its objectName, and the curves go to the shared chart window. Reads and
// writes are where a long handler lets the windows repaint and notices a cancel.
#include "engine/SystemIO.h"

#include <QHash>
#include <QString>

class QWidget;

class WidgetSystemIO : public SystemInput, public SystemOutput {
public:
    explicit WidgetSystemIO(QWidget* window);

    QString fieldText(const QString& field) const override;
    QString cellText(const QString& grid, int column, int row) const override;
    QStringList cellTexts(const QString& grid, int row, int firstColumn, int lastColumn) const override;
    bool isChecked(const QString& box) const override;
    int rowCount(const QString& grid) const override;
    int columnCount(const QString& grid) const override;

    void setCell(const QString& grid, int column, int row, const QString& text) override;
    void setCells(const QString& grid, int firstColumn, int row, const QStringList& texts) override;
    void setRowCount(const QString& grid, int rows) override;
    void setColumnCount(const QString& grid, int columns) override;
    void clearCells(const QString& grid, long long lastColumn, long long lastRow) override;
    void setVisible(const QString& control, bool visible) override;
    void setFieldText(const QString& field, const QString& text) override;
    void showMessage(const QString& text) override;
    void showCell(const QString& grid, int column, int row) override;
    void repaint() override;
    void progress(const QString& step, int done, int total) override;

    void clearCurves() override;
    void addPoint(int curve, double x, double y) override;
    void showChart() override;

private:
    // Lets a long handler stay responsive; ends it, as a failed check does, once it is cancelled.
    void keepAlive() const;

    // A name the window does not have is a fault of the program, not of the user's input.
    template <typename T>
    T* control(const QString& name) const;

    QWidget* window_;
    QHash<QString, QWidget*> controls_;
};
