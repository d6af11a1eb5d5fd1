#pragma once
// Exploring and keeping a chart of the chart window: the nearest point of the curve under the
// mouse in a tooltip, a band dragged across the time axis zooms in, a double click brings the
// scale back, and the context menu copies the chart or saves it as PNG or SVG.
#include <QChartView>
#include <QList>
#include <QPointF>
#include <QString>
#include <QStringList>

class QImage;
class QLabel;
class QLineSeries;
class QMenu;
class QPainter;

// The index of the point whose x lies nearest to x among points in ascending x; of two equally
// near the earlier wins. -1 when there are no points.
int NearestPointIndex(const QList<QPointF>& points, double x);

// "t = 0,29" and "<value name> = 0,75" on two lines, written with the program's separator.
QString PointText(const QPointF& point, const QString& valueName);

class ExploredChartView;

// Writes the kept chart to a file, SVG where the name ends in .svg (any case) and PNG otherwise,
// replacing a file whole as the saved systems are. Empty when saved, else the message.
QString SaveChartImage(ExploredChartView* view, const QString& path);

class ExploredChartView : public QChartView {
    Q_OBJECT
public:
    ExploredChartView(QChart* chart, QWidget* parent);

    // The curve whose points the tooltip shows, the series the chart draws it with (on the axes
    // shown), and the name of its value (the left axis title).
    void watch(QLineSeries* series, QLineSeries* drawn, const QString& valueName);
    // What the tooltip says with the mouse at x on the time axis; empty when the curve is empty.
    QString hoverText(double x) const;

    // The labels above the chart whose texts head a kept chart; a hidden or empty one is left out.
    void setCaption(const QLabel* heading, const QLabel* subject);
    QStringList captionLines() const;

    // The chart as it is kept, copied or saved: the caption lines centred above the chart.
    QSize keptSize() const;
    void paintKept(QPainter& painter) const;
    QImage keptImage() const;

    // Back to the scale that fits the whole curve.
    void resetScale();
    void copyImage();
    void saveImageAs();

    // The chart's context menu, built anew each time, owned by the caller.
    QMenu* makeContextMenu(QWidget* parent);

signals:
    // The zoom is gone; the owner fits the axes to the curve again.
    void scaleReset();

protected:
    bool viewportEvent(QEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The tooltip for the mouse at a point of the viewport: the nearest point's text while the
    // mouse is near the drawn curve, nothing elsewhere.
    void followMouse(const QPoint& position);
    QPointF onScreen(const QPointF& value) const;
    // Ticks for the zoomed span, so a short stretch of time is labelled too.
    void tickZoomedTimeAxis();

    QLineSeries* series_ = nullptr;
    QLineSeries* drawn_ = nullptr;
    QString valueName_;
    bool tipShown_ = false;
    const QLabel* heading_ = nullptr;
    const QLabel* subject_ = nullptr;
};
