#include "toolkit/TForm6Explore.h"

#include "engine/Language.h"
#include "engine/SafeFiles.h"
#include "numbers/NumberRules.h"
#include "toolkit/AxisTicks.h"
#include "toolkit/Messages.h"
#include "toolkit/RememberedPlaces.h"

#include <QBuffer>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QFileDialog>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QPainter>
#if VELMORA_SVG
#include <QSvgGenerator>
#endif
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

QString PointText(const QPointF& point, const QString& valueName)
{
    return QStringLiteral("t = %1\n%2 = %3").arg(FloatToStr(point.x()), valueName, FloatToStr(point.y()));
}

QString SaveChartImage(ExploredChartView* view, const QString& path)
{
    // Drawn whole in memory first, then written as every file of the program is, so that a chart
    // that cannot be drawn or written leaves the old file as it was.
    QBuffer drawn;
    drawn.open(QIODevice::WriteOnly);
    bool ok = false;
    if (!path.endsWith(QStringLiteral(".svg"), Qt::CaseInsensitive)) {
        ok = view->keptImage().save(&drawn, "PNG");
    } else {
#if VELMORA_SVG
        QSvgGenerator svg;
        svg.setOutputDevice(&drawn);
        svg.setSize(view->keptSize());
        svg.setViewBox(QRect(QPoint(0, 0), view->keptSize()));
        svg.setTitle(QStringLiteral("Velmora"));
        QPainter painter;
        ok = painter.begin(&svg);
        if (ok) {
            view->paintKept(painter);
            ok = painter.end();
        }
#else
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Graf nelze uložit jako SVG: program je sestaven bez modulu SVG.")));
#endif
    }
    if (!ok)
        return Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Graf se nepodařilo vykreslit do souboru %1."))).arg(QuotedFileName(path));
    return WriteOutputFile(path, drawn.data());
}

ExploredChartView::ExploredChartView(QChart* chart, QWidget* parent) : QChartView(chart, parent)
{
    setRubberBand(QChartView::HorizontalRubberBand);
}

void ExploredChartView::watch(QLineSeries* series, QLineSeries* drawn, const QString& valueName)
{
    series_ = series;
    drawn_ = drawn;
    valueName_ = valueName;
    viewport()->setMouseTracking(true);
}

QString ExploredChartView::hoverText(double x) const
{
    const QList<QPointF> points = series_->points();
    const int nearest = NearestPointIndex(points, x);
    return nearest < 0 ? QString() : PointText(points[nearest], valueName_);
}

namespace {

// How far from the drawn curve, in pixels, the mouse still counts as over it.
constexpr double kNearCurve = 6.0;
// The tooltip stays while the mouse rests on the curve; it goes when the mouse leaves it.
constexpr int kTipShownFor = 60 * 60 * 1000;

double distanceToSegment(const QPointF& p, const QPointF& a, const QPointF& b)
{
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    const double along = length > 0 ? std::clamp(QPointF::dotProduct(p - a, ab) / length, 0.0, 1.0) : 0.0;
    const QPointF d = p - (a + along * ab);
    return std::hypot(d.x(), d.y());
}

}  // namespace

QPointF ExploredChartView::onScreen(const QPointF& value) const
{
    return mapFromScene(chart()->mapToScene(chart()->mapToPosition(value, drawn_)));
}

// The chart's own hover signal comes only when the mouse enters or leaves the line, so the tooltip
// would keep the first point while the mouse runs along the curve; the mouse is followed here.
void ExploredChartView::followMouse(const QPoint& position)
{
    if (!series_)
        return;
    const QList<QPointF> points = series_->points();
    const QPointF value = chart()->mapToValue(chart()->mapFromScene(mapToScene(position)), drawn_);
    const int nearest = NearestPointIndex(points, value.x());
    bool near = false;
    if (nearest >= 0 && chart()->plotArea().contains(chart()->mapFromScene(mapToScene(position)))) {
        const QPointF mouse(position);
        const QPointF at = onScreen(points[nearest]);
        double distance = std::hypot(mouse.x() - at.x(), mouse.y() - at.y());
        if (nearest > 0)
            distance = std::min(distance, distanceToSegment(mouse, onScreen(points[nearest - 1]), at));
        if (nearest + 1 < points.size())
            distance = std::min(distance, distanceToSegment(mouse, at, onScreen(points[nearest + 1])));
        near = distance <= kNearCurve;
    }
    if (near) {
        QToolTip::showText(viewport()->mapToGlobal(position), PointText(points[nearest], valueName_), viewport(), {},
                           kTipShownFor);
        tipShown_ = true;
    } else if (tipShown_) {
        QToolTip::hideText();
        tipShown_ = false;
    }
}

void ExploredChartView::mouseMoveEvent(QMouseEvent* event)
{
    QChartView::mouseMoveEvent(event);
    if (!(event->buttons() & Qt::LeftButton))  // a band being dragged shows no tooltip
        followMouse(event->position().toPoint());
}

// The scene answers the toolkit's tooltip request, a moment after the mouse stops, by hiding any
// tooltip, as none of its items has one; the curve's own tooltip answers it instead.
bool ExploredChartView::viewportEvent(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QChartView::viewportEvent(event);
    followMouse(static_cast<QHelpEvent*>(event)->pos());
    event->accept();
    return true;
}

void ExploredChartView::leaveEvent(QEvent* event)
{
    if (tipShown_) {
        QToolTip::hideText();
        tipShown_ = false;
    }
    QChartView::leaveEvent(event);
}

void ExploredChartView::resetScale()
{
    chart()->zoomReset();
    emit scaleReset();
}

void ExploredChartView::setCaption(const QLabel* heading, const QLabel* subject)
{
    heading_ = heading;
    subject_ = subject;
}

QStringList ExploredChartView::captionLines() const
{
    QStringList lines;
    for (const QLabel* label : {heading_, subject_})
        if (label && !label->isHidden() && !label->text().isEmpty())
            lines << label->text();
    return lines;
}

namespace {

constexpr int kCaptionPadding = 4;

}  // namespace

QSize ExploredChartView::keptSize() const
{
    const int lines = int(captionLines().size());
    const int captionHeight = lines == 0 ? 0 : lines * fontMetrics().lineSpacing() + 2 * kCaptionPadding;
    return {width(), captionHeight + height()};
}

void ExploredChartView::paintKept(QPainter& painter) const
{
    const QSize size = keptSize();
    painter.fillRect(QRect(QPoint(0, 0), size), palette().window());
    const QStringList lines = captionLines();
    const int lineHeight = fontMetrics().lineSpacing();
    painter.setPen(palette().color(QPalette::WindowText));
    painter.setFont(font());
    int top = kCaptionPadding;
    for (const QString& line : lines) {
        painter.drawText(QRect(0, top, size.width(), lineHeight), Qt::AlignHCenter | Qt::AlignVCenter, line);
        top += lineHeight;
    }
    const int chartTop = size.height() - height();
    // The widget as it is on the screen, as a grab of it shows it.
    const_cast<ExploredChartView*>(this)->QWidget::render(&painter, QPoint(0, chartTop));
}

QImage ExploredChartView::keptImage() const
{
    const qreal ratio = devicePixelRatioF();
    QImage image(keptSize() * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    QPainter painter(&image);
    paintKept(painter);
    painter.end();
    return image;
}

void ExploredChartView::copyImage() { QGuiApplication::clipboard()->setImage(keptImage()); }

void ExploredChartView::saveImageAs()
{
    const QString folder = RememberedPlaces::LastFolder(QStringLiteral("chart"));
    const QString suggested = folder.isEmpty() ? QStringLiteral("graf.png") : folder + QStringLiteral("/graf.png");
    const QString path = QFileDialog::getSaveFileName(this, Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Uložit graf"))), suggested,
#if VELMORA_SVG
                                                      Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Obrázek PNG (*.png);;Obrázek SVG (*.svg)"))));
#else
                                                      Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Obrázek PNG (*.png)"))));
#endif
    RememberedPlaces::KeepFolderOf(QStringLiteral("chart"), path);
    if (path.isEmpty())
        return;
    if (const QString problem = SaveChartImage(this, path); !problem.isEmpty())
        ShowMessage(problem);
}

QMenu* ExploredChartView::makeContextMenu(QWidget* parent)
{
    auto* menu = new QMenu(parent);
    menu->setObjectName(QStringLiteral("ChartMenu"));
    menu->addAction(Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Obnovit měřítko"))), this, &ExploredChartView::resetScale);
    menu->addSeparator();
    menu->addAction(Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Kopírovat graf"))), this, &ExploredChartView::copyImage);
    menu->addAction(Translated(QStringLiteral(QT_TRANSLATE_NOOP("Velmora", "Uložit graf…"))), this, &ExploredChartView::saveImageAs);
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
    for (QAbstractAxis* axis : drawn_->attachedAxes())
        if (auto* time = qobject_cast<QValueAxis*>(axis); time && axis->orientation() == Qt::Horizontal)
            TickToFit(time, chart(), 0);
}

void ExploredChartView::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = makeContextMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}
