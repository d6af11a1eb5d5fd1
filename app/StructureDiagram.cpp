/*
 * Paints one of four element structures on a virtual canvas of 280 x 170 units that is scaled and
 * centred in the widget. paintEvent prepares the painter and hands it to the drawing method chosen
 * by the structure given at construction. Those methods use fixed canvas coordinates and share
 * small helpers for boxes, labels and dashed guides. Lines have to be drawn before the boxes that
 * sit on them.
 */
#include "app/StructureDiagram.h"

#include <QPainter>

namespace {

// The diagrams are drawn on a 280 x 170 canvas scaled to the widget.
constexpr double kWidth = 280;
// All coordinates below are in canvas units, so a change of either size moves the scaling, not the
// drawing.
constexpr double kHeight = 170;
constexpr double kBoxW = 34;
constexpr double kBoxH = 18;

void element(QPainter& painter, QPointF centre, const QString& name)
{
    // The point passed in is the middle of the box, which lets callers place elements directly on
    // a line's coordinates.
    const QRectF box(centre.x() - kBoxW / 2, centre.y() - kBoxH / 2, kBoxW, kBoxH);
    // The white fill hides the stretch of line under the box; a line drawn after the element would
    // run through its name.
    painter.setBrush(Qt::white);
    painter.drawRect(box);
    painter.drawText(box, Qt::AlignCenter, name);
}

void label(QPainter& painter, QPointF at, const QString& text)
{
    // A text area of 40 x 16 centred on the point; it draws no background.
    painter.drawText(QRectF(at.x() - 20, at.y() - 8, 40, 16), Qt::AlignCenter, text);
}

void dashed(QPainter& painter, QPointF from, QPointF to)
{
    // The caller's pen is put back at the end, so later solid lines do not come out dashed.
    QPen pen = painter.pen();
    QPen guide = pen;
    guide.setStyle(Qt::DashLine);
    painter.setPen(guide);
    painter.drawLine(from, to);
    painter.setPen(pen);
}

}  // namespace

StructureDiagram::StructureDiagram(QWidget* parent, const QString& name, Structure structure)
    : QWidget(parent), structure_(structure)
{
    setObjectName(name);
    setMinimumSize(200, 120);
}

void StructureDiagram::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillRect(rect(), Qt::white);
    // The smaller ratio keeps the proportions and fits both ways: a widget of 560 x 170 gives
    // min(2, 1) = 1.
    const double scale = std::min(width() / kWidth, height() / kHeight);
    // Moves first, scales second, because the margins are in widget units. At 560 x 170 the left
    // margin is (560 - 280) / 2 = 140.
    painter.translate((width() - kWidth * scale) / 2, (height() - kHeight * scale) / 2);
    painter.scale(scale, scale);
    QFont font = painter.font();
    // The painter's scale applies to this size too, so text grows with the drawing.
    font.setPointSizeF(7);
    painter.setFont(font);
    painter.setPen(QPen(Qt::black, 1));
    switch (structure_) {
    case Structure::Series: drawSeries(painter); break;
    case Structure::Parallel: drawParallel(painter); break;
    case Structure::SeriesParallel: drawSeriesParallel(painter); break;
    case Structure::ParallelSeries: drawParallelSeries(painter); break;
    }
}

// E1, E2, ..., En in one line; the kinds q1 ... qa group them into columns.
void StructureDiagram::drawSeries(QPainter& painter) const
{
    const QStringList names{"E1", "E2", "…", "En"};
    const double y = 85;
    painter.drawLine(QPointF(10, y), QPointF(270, y));
    // The centres fall at 45, 108, 171 and 234, all on the line from 10 to 270.
    for (int i = 0; i < names.size(); ++i)
        element(painter, QPointF(45 + i * 63, y), names[i]);
    const QStringList kinds{"q1", "q2", "…", "qa"};
    // Four groups need five borders, hence <=. They fall at 14, 77, 140, 203 and 266, between the
    // boxes.
    for (int i = 0; i <= kinds.size(); ++i)
        dashed(painter, QPointF(14 + i * 63, 40), QPointF(14 + i * 63, 130));
    for (int i = 0; i < kinds.size(); ++i)
        label(painter, QPointF(45 + i * 63, 30), kinds[i]);
}

// E1 ... En stacked between two rails; bands q1 ... qa on the right group them by kind.
void StructureDiagram::drawParallel(QPainter& painter) const
{
    const QStringList names{"E1", "E2", "…", "En"};
    const double left = 60, right = 190;
    painter.drawLine(QPointF(left, 25), QPointF(left, 145));
    painter.drawLine(QPointF(right, 25), QPointF(right, 145));
    // The leads join the rails at 85, halfway between 25 and 145.
    painter.drawLine(QPointF(20, 85), QPointF(left, 85));
    painter.drawLine(QPointF(right, 85), QPointF(230, 85));
    for (int i = 0; i < names.size(); ++i) {
        // Gives 25, 65, 105 and 145, so the first and last rows meet the ends of the rails.
        const double y = 25 + i * 40;
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        element(painter, QPointF((left + right) / 2, y), names[i]);
    }
    const QStringList kinds{"q1", "q2", "…", "qa"};
    for (int i = 0; i < kinds.size(); ++i) {
        // The guides at 10, 50, 90 and 130 lie 15 above each row, and the labels are level with
        // the elements.
        dashed(painter, QPointF(200, 10 + i * 40), QPointF(260, 10 + i * 40));
        label(painter, QPointF(250, 25 + i * 40), kinds[i]);
    }
}

// Rows of elements in series, the rows in parallel; p labels inside the rows, q bands by row kind.
void StructureDiagram::drawSeriesParallel(QPainter& painter) const
{
    const QList<QStringList> rows{{"E11", "E12", "E1ln"}, {"E21", "E22", "E2ln"}, {"Ek1", "Ek2", "Ekln"}};
    const double left = 20, right = 220;
    painter.drawLine(QPointF(left, 30), QPointF(left, 140));
    painter.drawLine(QPointF(right, 30), QPointF(right, 140));
    for (int r = 0; r < rows.size(); ++r) {
        // Gives 30, 85 and 140; the outer rows close the rails drawn above.
        const double y = 30 + r * 55;
        painter.drawLine(QPointF(left, y), QPointF(right, y));
        for (int e = 0; e < rows[r].size(); ++e) {
            element(painter, QPointF(55 + e * 65, y), rows[r][e]);
            // Numbered by position, row first: the second element of the third row reads "p32".
            label(painter, QPointF(55 + e * 65, y - 16), QStringLiteral("p%1%2").arg(r + 1).arg(e + 1));
        }
    }
    const QStringList kinds{"q1", "…", "qa"};
    for (int i = 0; i < kinds.size(); ++i) {
        dashed(painter, QPointF(228, 5 + i * 55), QPointF(275, 5 + i * 55));
        label(painter, QPointF(255, 30 + i * 55), kinds[i]);
    }
}

// Columns of elements in parallel, the columns in series; p labels beside, q groups below.
void StructureDiagram::drawParallelSeries(QPainter& painter) const
{
    const QList<QStringList> columns{{"E11", "E12", "E1ln"}, {"E21", "E22", "E2ln"}, {"Ek1", "Ek2", "Ekln"}};
    const double top = 25, bottom = 115;
    painter.drawLine(QPointF(5, 70), QPointF(20, 70));
    for (int c = 0; c < columns.size(); ++c) {
        // Columns start at 20, 105 and 190 and are 60 wide.
        const double x0 = 20 + c * 85, x1 = x0 + 60;
        painter.drawLine(QPointF(x0, top), QPointF(x0, bottom));
        painter.drawLine(QPointF(x1, top), QPointF(x1, bottom));
        // The 25 units bridge the gap to the next column, as 80 + 25 = 105; after the last column
        // the same line is the output lead, ending at 275.
        painter.drawLine(QPointF(x1, 70), QPointF(x1 + 25, 70));
        for (int e = 0; e < columns[c].size(); ++e) {
            const double y = top + e * 45;
            painter.drawLine(QPointF(x0, y), QPointF(x1, y));
            element(painter, QPointF((x0 + x1) / 2, y), columns[c][e]);
            // Lifted by 9 so that the text, 16 high, stays clear of the connector: in the middle
            // row it spans 53 to 69, above the line at 70.
            label(painter, QPointF(x1 + 10, y - 9), QStringLiteral("p%1%2").arg(c + 1).arg(e + 1));
        }
        // The three columns read q1, … and qa.
        label(painter, QPointF((x0 + x1) / 2, 150), c == 1 ? QStringLiteral("…") : QStringLiteral("q%1").arg(c == 0 ? "1" : "a"));
        dashed(painter, QPointF(x0 - 8, 135), QPointF(x1 + 8, 135));
    }
}
