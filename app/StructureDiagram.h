#pragma once
#include <QWidget>

// The picture beside a structure button of the main window, drawn in code so that it stays
// crisp at any size.
class StructureDiagram : public QWidget {
    Q_OBJECT
public:
    enum class Structure { Series, Parallel, SeriesParallel, ParallelSeries };

    StructureDiagram(QWidget* parent, const QString& name, Structure structure);

    QSize sizeHint() const override { return {280, 170}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void drawSeries(QPainter& painter) const;
    void drawParallel(QPainter& painter) const;
    void drawSeriesParallel(QPainter& painter) const;
    void drawParallelSeries(QPainter& painter) const;

    Structure structure_;
};
