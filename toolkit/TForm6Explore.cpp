#include "toolkit/TForm6Explore.h"

#include "numbers/NumberRules.h"
#include "toolkit/Messages.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#include <QSvgGenerator>
#include <QToolTip>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

int NearestPointIndex(const QList<QPointF>& points, double x)
{
    if (points.isEmpty())
        return -1;
    const auto after = std::lower_bound(points.begin(), points.end(), x,
                                        [](const QPointF& point, double value) { return point.x() < value; });
    if (after == points.begin())
        return 0;
    if (after == points.end())
        return int(points.size() - 1);
    const auto before = after - 1;
    return int((x - before->x() <= after->x() - x ? before : after) - points.begin());
}

double ZoomedTickInterval(double span)
{
    if (!(span > 0) || !std::isfinite(span))
        return 1.0;
    const double power = std::pow(10.0, std::floor(std::log10(span / 10.0)));
    for (double factor : {1.0, 2.0, 5.0, 10.0, 20.0})
        if (span / (factor * power) <= 10.0)
            return factor * power;
    return 20.0 * power;
}

QString PointText(const QPointF& point, const QString& valueName)
{
    return QStringLiteral("t = %1\n%2 = %3").arg(FloatToStr(point.x()), valueName, FloatToStr(point.y()));
}

bool SaveChartImage(QChartView* view, const QString& path)
{
    if (!path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive))
        return view->grab().save(path, "PNG");
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(view->size());
    svg.setViewBox(view->rect());
    svg.setTitle(QStringLiteral("Velmora"));
    QPainter painter;
    if (!painter.begin(&svg))
        return false;
    view->render(&painter);
    return painter.end();
}

ExploredChartView::ExploredChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent)
{
    setRubberBand(QChartView::HorizontalRubberBand);
}

void ExploredChartView::watch(QLineSeries* series, const QString& valueName)
{
    series_ = series;
    valueName_ = valueName;
    connect(series, &QLineSeries::hovered, this, &ExploredChartView::hovered);
}

QString ExploredChartView::hoverText(double x) const
{
    const QList<QPointF> points = series_->points();
    const int nearest = NearestPointIndex(points, x);
    return nearest < 0 ? QString() : PointText(points[nearest], valueName_);
}

void ExploredChartView::hovered(const QPointF& point, bool entered)
{
    if (!entered) {
        QToolTip::hideText();
        return;
    }
    const QString text = hoverText(point.x());
    if (!text.isEmpty())
        QToolTip::showText(QCursor::pos(), text, this);
}

void ExploredChartView::resetScale()
{
    chart()->zoomReset();
    emit scaleReset();
}

void ExploredChartView::copyImage() { QGuiApplication::clipboard()->setImage(grab().toImage()); }

void ExploredChartView::saveImageAs()
{
    const QString path = QFileDialog::getSaveFileName(this, QStringLiteral("Uložit graf"), QStringLiteral("graf.png"),
                                                      QStringLiteral("Obrázek PNG (*.png);;Obrázek SVG (*.svg)"));
    if (!path.isEmpty() && !SaveChartImage(this, path))
        ShowMessage(QStringLiteral("Graf se nepodařilo uložit do souboru %1.").arg(path));
}

QMenu* ExploredChartView::makeContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ChartMenu"));
    menu->addAction(QStringLiteral("Obnovit měřítko"), this, &ExploredChartView::resetScale);
    menu->addSeparator();
    menu->addAction(QStringLiteral("Kopírovat graf"), this, &ExploredChartView::copyImage);
    menu->addAction(QStringLiteral("Uložit graf…"), this, &ExploredChartView::saveImageAs);
    return menu;
}

void ExploredChartView::mouseDoubleClickEvent(QMouseEvent* event)
{
    resetScale();
    event->accept();
}

// The right button opens the context menu; it does not zoom out a step as the chart view's own
// rubber band would have it.
void ExploredChartView::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::RightButton) {
        event->accept();
        return;
    }
    QChartView::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && chart()->isZoomed())
        tickZoomedTimeAxis();
}

void ExploredChartView::tickZoomedTimeAxis()
{
    for (QAbstractAxis* axis : chart()->axes(Qt::Horizontal))
        if (auto* time = qobject_cast<QValueAxis*>(axis)) {
            time->setTickType(QValueAxis::TicksDynamic);
            time->setTickAnchor(0.0);
            time->setTickInterval(ZoomedTickInterval(time->max() - time->min()));
        }
}

void ExploredChartView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = makeContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}
