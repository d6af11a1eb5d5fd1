/*
 * Turns a window's inputs, results, curves and notes into an A4 report, as a PDF or on a printer.
 * WindowReport gathers the content, ReportDocument lays it out as a rich text document for the
 * target device, and PaintReport cuts that document into pages and paints each with a footer.
 * ReportPdf and PrintReport differ in the device they hand to PaintReport. A chart is in the text
 * just as an object with a curve index and a size, and DrawChart draws it while the page is
 * painted, so the content has to live until the painting is over.
 */
#include "toolkit/SystemReport.h"

#include "toolkit/AxisTicks.h"

#include "engine/CurveTexts.h"
#include "engine/Language.h"
#include "engine/SavedSystem.h"
#include "numbers/NumberRules.h"
#include "toolkit/Messages.h"
#include "toolkit/ModelNotesView.h"
#include "toolkit/SystemFileMenu.h"
#include "toolkit/WidgetSystemIO.h"

#include <QAbstractTextDocumentLayout>
#include <QBuffer>
#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace {

constexpr int kResolution = 300;               // dots per inch of the PDF
constexpr double kMarginMillimetres = 15.0;
constexpr double kFooterMillimetres = 8.0;
constexpr int kColumnsPerPart = 8;             // a wider table is cut into parts of this many
constexpr int kCurvePointsDrawn = 4000;        // a longer curve is thinned, keeping its extremes
// Ties the characters inserted by charts() to the handler ReportDocument registers; both have to
// use this number.
constexpr int kChartObject = QTextFormat::UserObject + 1;
// The index of the curve in the report's curves; the property below holds the size the chart takes
// in the text.
constexpr int kCurveProperty = QTextFormat::UserProperty + 1;
constexpr int kSizeProperty = QTextFormat::UserProperty + 2;
const QString kFont = QStringLiteral("DejaVu Sans");

// There are 25.4 millimetres to an inch: at 300 dots per inch, 15 mm give 15 / 25.4 * 300, about
// 177 pixels.
double Pixels(const QPaintDevice& device, double millimetres) { return millimetres / 25.4 * device.logicalDpiY(); }

// ---- charts ------------------------------------------------------------------------------

// The chart's tick steps, about five ticks over the span: a page has no room to choose by.
double TickInterval(double span)
{
    // Written with a negation so that a NaN span ends here too, before the logarithm.
    if (!(span > 0))
        return 1.0;
    // A span of 30 gives raw 6 and power 1; a span of 0.4 gives raw 0.08 and power 0.01. The first
    // step not below raw is taken, so there are about five intervals or fewer.
    const double raw = span / 5.0;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    constexpr int kPowerTen = 3;  // the step of ten times the power
    for (int step = 0; step < kPowerTen; ++step)
        if (TickStep(power, step) >= raw)
            return TickStep(power, step);
    // Raw is less than ten times the power, so the last step is large enough when the smaller ones
    // are not.
    return TickStep(power, kPowerTen);
}

struct Range {
    double low;
    double high;
};

Range Ticked(double low, double high)
{
    // A single point at x = 3 gets the range 2.5 to 3.5, so the chart never divides by a zero
    // span.
    if (!(high > low)) {
        low -= 0.5;
        high += 0.5;
    }
    const double interval = TickInterval(high - low);
    // Both ends move outwards to a tick, so the whole curve fits between them.
    return {TickAtOrBelow(low, interval), TickAtOrAbove(high, interval)};
}

// The points drawn of a long curve: per band of x its first, lowest, highest and last point, in
// the order of x, so the drawn line has the curve's shape and extremes.
QList<QPointF> Thinned(const QList<QPointF>& points)
{
    if (points.size() <= kCurvePointsDrawn)
        return points;
    const int bands = kCurvePointsDrawn / 4;
    // Rounded up, so there are no more bands than planned: 10000 points in 1000 bands make 10
    // points a band, and at four kept from each at most 4000 remain.
    const qsizetype per = (points.size() + bands - 1) / bands;
    QList<QPointF> kept;
    for (qsizetype start = 0; start < points.size(); start += per) {
        const qsizetype end = std::min(points.size(), start + per);
        qsizetype lowest = start, highest = start;
        for (qsizetype i = start; i < end; ++i) {
            if (points[i].y() < points[lowest].y())
                lowest = i;
            if (points[i].y() > points[highest].y())
                highest = i;
        }
        // The indexes never decrease, so a repeated one directly follows its equal. In a band 0 to
        // 9 with the lowest point at 9 and the highest at 4 the order is 0, 4, 9, 9, and 0, 4 and
        // 9 are kept.
        QList<qsizetype> order{start, std::min(lowest, highest), std::max(lowest, highest), end - 1};
        qsizetype last = -1;
        for (qsizetype i : order)
            if (i != last) {
                kept << points[i];
                last = i;
            }
    }
    return kept;
}

// The heading and the subject line over the chart drawn from the curve's points.
void DrawChart(QPainter& painter, QRectF rect, const ReportCurve& curve)
{
    painter.save();
    QFont bold(kFont);
    bold.setPointSizeF(10);
    bold.setBold(true);
    painter.setFont(bold);
    const double headingHeight = QFontMetricsF(bold, painter.device()).height();
    painter.drawText(QRectF(rect.left(), rect.top(), rect.width(), headingHeight), Qt::AlignLeft | Qt::AlignTop,
                     curve.heading);
    // The top moves down past each line of text, so what is left of the rectangle belongs to the
    // chart.
    rect.setTop(rect.top() + headingHeight * 1.1);
    if (!curve.subject.isEmpty()) {
        QFont subject(kFont);
        subject.setPointSizeF(9);
        painter.setFont(subject);
        const double height = QFontMetricsF(subject, painter.device()).height();
        painter.drawText(QRectF(rect.left(), rect.top(), rect.width(), height), Qt::AlignLeft | Qt::AlignTop,
                         curve.subject);
        rect.setTop(rect.top() + height * 1.3);
    }
    QFont font(kFont);
    font.setPointSizeF(7);
    painter.setFont(font);
    const QFontMetricsF metrics(font, painter.device());
    const double gap = metrics.height() * 0.5;
    // The left margin fits a tick label as wide as the sample text, the top one the caption of the
    // value axis, and the bottom one two lines: the tick labels and the caption of the time axis.
    const QRectF plot = rect.adjusted(metrics.horizontalAdvance(QStringLiteral("-0,0000")) + 2 * gap, metrics.height() + gap,
                                      -gap, -(2 * metrics.height() + 2 * gap));
    // The y range starts as 0 to 1 and only grows: values from 0.2 to 0.6 are drawn on 0 to 1, and
    // a value of 3 raises the top. The x range is replaced by that of the points; an empty curve
    // keeps 0 to 1 on both axes.
    double xLow = 0, xHigh = 1, yLow = 0, yHigh = 1;
    if (!curve.points.isEmpty()) {
        xLow = xHigh = curve.points.first().x();
        for (const QPointF& point : curve.points) {
            xLow = std::min(xLow, point.x());
            xHigh = std::max(xHigh, point.x());
            yLow = std::min(yLow, point.y());
            yHigh = std::max(yHigh, point.y());
        }
    }
    const Range xs = Ticked(xLow, xHigh), ys = Ticked(yLow, yHigh);
    // Painter y grows downwards, so the value's share of the height is taken off the bottom.
    const auto at = [&](const QPointF& value) {
        return QPointF(plot.left() + (value.x() - xs.low) / (xs.high - xs.low) * plot.width(),
                       plot.bottom() - (value.y() - ys.low) / (ys.high - ys.low) * plot.height());
    };
    // Line widths follow the chart's size, so they look alike at every resolution: a chart 3000
    // units wide gets 2, and a small one no less than 1.
    const double thin = std::max(1.0, rect.width() / 1500.0);
    painter.setPen(QPen(QColor(210, 210, 210), thin));
    const double xStep = TickInterval(xs.high - xs.low), yStep = TickInterval(ys.high - ys.low);
    // Each tick is counted from the low end, so rounding errors do not add up; the small allowance
    // keeps the last tick when rounding puts it just past the high end.
    for (int i = 0; xs.low + i * xStep <= xs.high + xStep * 1e-6; ++i) {
        const double x = xs.low + i * xStep;
        const QPointF bottom = at({x, ys.low});
        painter.setPen(QPen(QColor(210, 210, 210), thin));
        painter.drawLine(bottom, at({x, ys.high}));
        painter.setPen(Qt::black);
        // Rounding to four decimals removes binary leftovers: 3 * 0.1 is 0.30000000000000004 and
        // is written as 0.3.
        const QString label = FloatToStr(RoundTo(x, -4));
        // The box is far wider than a label and centred on the tick, so the text is centred
        // without being cut.
        painter.drawText(QRectF(bottom.x() - 50 * gap, bottom.y() + gap * 0.5, 100 * gap, metrics.height()),
                         Qt::AlignHCenter | Qt::AlignTop, label);
    }
    for (int i = 0; ys.low + i * yStep <= ys.high + yStep * 1e-6; ++i) {
        const double y = ys.low + i * yStep;
        const QPointF left = at({xs.low, y});
        painter.setPen(QPen(QColor(210, 210, 210), thin));
        painter.drawLine(left, at({xs.high, y}));
        painter.setPen(Qt::black);
        painter.drawText(QRectF(rect.left(), left.y() - metrics.height() / 2, left.x() - rect.left() - gap,
                                metrics.height()),
                         Qt::AlignRight | Qt::AlignVCenter, FloatToStr(RoundTo(y, -4)));
    }
    painter.setPen(QPen(Qt::black, thin));
    painter.drawRect(plot);
    painter.drawText(QRectF(plot.left(), rect.top(), plot.width(), metrics.height()), Qt::AlignLeft | Qt::AlignTop,
                     curve.valueAxis);
    painter.drawText(QRectF(plot.left(), rect.bottom() - metrics.height(), plot.width(), metrics.height()),
                     Qt::AlignHCenter | Qt::AlignBottom, CurveTexts::TimeAxis);
    if (curve.points.isEmpty()) {
        painter.drawText(plot, Qt::AlignCenter, Translated(SystemReportTexts::EmptyChart));
    } else {
        const QList<QPointF> drawn = Thinned(curve.points);
        QPainterPath path(at(drawn.first()));
        for (qsizetype i = 1; i < drawn.size(); ++i)
            path.lineTo(at(drawn[i]));
        // A path of one point has no line to stroke, so a small circle marks it.
        if (drawn.size() == 1)
            path.addEllipse(at(drawn.first()), thin * 2, thin * 2);
        // Keeps the thick line and its round caps inside the frame. It replaces the clip of the
        // page until restore() below, and it comes after the labels because they lie outside the
        // plot.
        painter.setClipRect(plot);
        painter.setPen(QPen(Qt::red, thin * 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter.setBrush(Qt::NoBrush);
        painter.drawPath(path);
    }
    painter.restore();
}

// A chart in the text: drawn with the painter the document is drawn with, so it stays vector.
class ChartObject : public QObject, public QTextObjectInterface {
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)
public:
    // The report is kept by reference and read when pages are painted, not when the chart is
    // inserted.
    ChartObject(const ReportContent& report, QObject* parent) : QObject(parent), report_(report) {}

    QSizeF intrinsicSize(QTextDocument*, int, const QTextFormat& format) override
    {
        return format.property(kSizeProperty).toSizeF();
    }

    void drawObject(QPainter* painter, const QRectF& rect, QTextDocument*, int, const QTextFormat& format) override
    {
        // charts() stored the index from a loop over the same curves, so it is within range.
        DrawChart(*painter, rect, report_.curves[size_t(format.property(kCurveProperty).toInt())]);
    }

private:
    const ReportContent& report_;
};

// ---- the document ------------------------------------------------------------------------

class ReportDocument {
public:
    ReportDocument(const ReportContent& report, QPaintDevice& device, double width)
        : report_(report), device_(device), width_(width), cursor_(&document_)
    {
        // Set before any text is laid out: point sizes are turned into pixels by this device's
        // resolution, and with the screen's resolution the text would come out at the wrong size
        // on a 300 dpi page.
        document_.documentLayout()->setPaintDevice(&device);
        QFont font(kFont);
        font.setPointSizeF(9);
        document_.setDefaultFont(font);
        QTextOption option;
        // A word longer than its line or cell is broken inside, so it does not run past the edge.
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        document_.setDefaultTextOption(option);
        // The device's page margins already surround the text.
        document_.setDocumentMargin(0);
        // The layout does not own its handlers, so the document is made the parent and deletes
        // this one.
        document_.documentLayout()->registerHandler(kChartObject, new ChartObject(report, &document_));
    }

    // One edit block, so the document is laid out once when it is whole, not after every cell.
    QTextDocument& build()
    {
        cursor_.beginEditBlock();
        title();
        inputs();
        results();
        charts();
        notes();
        cursor_.endEditBlock();
        return document_;
    }

private:
    QTextCharFormat text(double points = 9, bool bold = false) const
    {
        QTextCharFormat format;
        QFont font(kFont);
        font.setPointSizeF(points);
        font.setBold(bold);
        format.setFont(font);
        return format;
    }

    void paragraph(const QString& content, const QTextCharFormat& format, double spaceBefore = 0)
    {
        QTextBlockFormat block;
        block.setTopMargin(spaceBefore);
        // A new document already holds one empty block. The first paragraph takes it over;
        // inserting another would leave a blank line at the top of the report.
        if (first_) {
            cursor_.setBlockFormat(block);
            cursor_.setBlockCharFormat(format);
            first_ = false;
        } else {
            cursor_.insertBlock(block, format);
        }
        cursor_.insertText(content, format);
    }

    void heading(const QString& content) { paragraph(content, text(12, true), Pixels(device_, 5)); }
    void headingOnNewPage(const QString& content)
    {
        heading(content);
        // The cursor still stands in the heading's block, so the page break is added to the format
        // that block has, and its top margin stays.
        QTextBlockFormat block = cursor_.blockFormat();
        block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor_.setBlockFormat(block);
    }
    void subheading(const QString& content) { paragraph(content, text(10, true), Pixels(device_, 3)); }

    void title()
    {
        paragraph(report_.title, text(16, true));
        paragraph(Translated(SystemReportTexts::Subtitle), text(11));
        // The date is written in the Czech form in every language; just its label is translated.
        const QString date = QLocale(QLocale::Czech, QLocale::Czechia).toString(report_.made, QStringLiteral("d. M. yyyy H:mm"));
        paragraph(QStringLiteral("%1: %2").arg(Translated(SystemReportTexts::Date), date), text(), Pixels(device_, 2));
        // Both texts go in with one arg call, so a "%1" or "%2" inside a file name is not taken
        // for a place to fill.
        paragraph(QStringLiteral("%1: %2").arg(Translated(SystemReportTexts::File), report_.fileName.isEmpty()
                                                                            ? Translated(SystemReportTexts::Unsaved)
                                                                            : report_.fileName),
                  text());
    }

    // One table of texts under its heading: the heading and row 0, the table's header row, are
    // repeated on every page the table reaches, so a heading never stands apart from its table.
    void table(const QList<QStringList>& rows, const QString& caption = {})
    {
        // The longest row sets the width; the missing cells of shorter rows stay empty.
        int columns = 0;
        for (const QStringList& row : rows)
            columns = std::max(columns, int(row.size()));
        if (rows.isEmpty() || columns == 0)
            return;
        // Added to each row index below. Three rows with a caption make a grid of four rows, of
        // which the caption and rows[0] are the two repeated header rows.
        const int top = caption.isEmpty() ? 0 : 1;
        QTextTableFormat format;
        format.setHeaderRowCount(top + 1);
        format.setBorder(Pixels(device_, 0.2));
        format.setBorderBrush(QColor(150, 150, 150));
        format.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
        format.setBorderCollapse(true);
        format.setCellPadding(Pixels(device_, 0.6));
        format.setCellSpacing(0);
        format.setTopMargin(Pixels(device_, top ? 3 : 1.5));
        QTextTable* grid = cursor_.insertTable(int(rows.size()) + top, columns, format);
        if (top) {
            // The caption takes one cell across the whole width, and losing its border makes it
            // look like a heading over the table.
            grid->mergeCells(0, 0, 1, columns);
            QTextTableCell cell = grid->cellAt(0, 0);
            QTextTableCellFormat open = cell.format().toTableCellFormat();
            open.setBorder(0);
            cell.setFormat(open);
            cell.firstCursorPosition().insertText(caption, text(10, true));
        }
        const QTextCharFormat plain = text(8), header = text(8, true);
        for (int row = 0; row < rows.size(); ++row)
            for (int column = 0; column < rows[row].size(); ++column) {
                QTextTableCell cell = grid->cellAt(row + top, column);
                if (row == 0) {
                    QTextCharFormat shaded = cell.format();
                    shaded.setBackground(QColor(232, 232, 232));
                    cell.setFormat(shaded);
                }
                if (!rows[row][column].isEmpty())
                    cell.firstCursorPosition().insertText(rows[row][column], row == 0 ? header : plain);
            }
        // insertTable leaves the cursor in the first cell; without this step the next paragraph
        // would land inside the table.
        cursor_.movePosition(QTextCursor::End);
    }

    // A wide table in parts of a few columns, the label column repeated in each.
    void wideTable(const ShownTable& shown)
    {
        int columns = 0;
        for (const QStringList& row : shown.rows)
            columns = std::max(columns, int(row.size()));
        if (columns <= kColumnsPerPart) {
            table(shown.rows, shown.heading);
            return;
        }
        // Column 0 is the label, so a part holds it and up to seven more. With 20 columns the
        // parts cover 1 to 7, 8 to 14 and 15 to 19, and these numbers go into their headings.
        for (int first = 1; first < columns; first += kColumnsPerPart - 1) {
            const int last = std::min(columns - 1, first + kColumnsPerPart - 2);
            QList<QStringList> part;
            // value(0) gives an empty text for an empty row, and mid() gives fewer texts for a
            // short one; table() copes with both.
            for (const QStringList& row : shown.rows)
                part << (QStringList{row.value(0)} + row.mid(first, last - first + 1));
            table(part, QStringLiteral("%1 (%2)").arg(shown.heading, Translated(SystemReportTexts::Columns).arg(first).arg(last)));
        }
    }

    void inputs()
    {
        heading(Translated(ReportTexts::Inputs));
        // The first row is the header that table() shades and repeats, so the table appears even
        // when there are no fields.
        QList<QStringList> fields{{Translated(SystemReportTexts::Field), Translated(SystemReportTexts::Typed)}};
        for (const auto& [label, typed] : report_.fields)
            fields << QStringList{label.trimmed(), typed};
        table(fields);
        QList<QStringList> checks{{Translated(SystemReportTexts::Choice), Translated(SystemReportTexts::Ticked)}};
        for (const auto& [label, ticked] : report_.checks)
            checks << QStringList{label, ticked ? Translated(ReportTexts::Yes) : Translated(ReportTexts::No)};
        table(checks);
        for (const ShownTable& input : report_.inputs)
            wideTable(input);
    }

    void results()
    {
        heading(Translated(SystemReportTexts::Results));
        // The sentence about no results appears only when there is neither a table nor a critical
        // time.
        if (report_.results.isEmpty() && !report_.criticalTimeShown)
            paragraph(Translated(SystemReportTexts::NoResults), text());
        for (const ShownTable& result : report_.results)
            wideTable(result);
        if (report_.criticalTimeShown)
            paragraph(QStringLiteral("%1: %2").arg(report_.criticalTimeLabel, report_.criticalTime), text(10, true),
                      Pixels(device_, 3));
    }

    // Each chart draws its heading and subject line itself, so they stay on its page.
    void charts()
    {
        headingOnNewPage(Translated(SystemReportTexts::Charts));
        // A little narrower than the page and half as high as wide: a page 2000 units wide gives a
        // chart of 1840 by 920.
        const double chartWidth = width_ * 0.92;
        for (size_t i = 0; i < report_.curves.size(); ++i) {
            QTextCharFormat chart;
            chart.setObjectType(kChartObject);
            chart.setProperty(kCurveProperty, int(i));
            chart.setProperty(kSizeProperty, QSizeF(chartWidth, chartWidth * 0.5));
            // This character with an object type in its format makes the layout ask ChartObject
            // for the size and later for the drawing. As a single character, the chart sits on one
            // line of text.
            paragraph(QString(QChar::ObjectReplacementCharacter), chart, Pixels(device_, 3));
        }
    }

    void notes()
    {
        if (report_.notes.isEmpty())
            return;
        heading(Translated(ModelNoteTexts::Heading));
        QTextListFormat list;
        list.setStyle(QTextListFormat::ListDisc);
        // The first note is made a list item by createList. insertBlock() without arguments
        // carries the block's format on, so the later notes join the same list.
        for (int i = 0; i < report_.notes.size(); ++i) {
            if (i == 0) {
                paragraph(report_.notes[i], text(), Pixels(device_, 1));
                cursor_.createList(list);
            } else {
                cursor_.insertBlock();
                cursor_.insertText(report_.notes[i], text());
            }
        }
    }

    const ReportContent& report_;
    QPaintDevice& device_;
    double width_;
    // Declared before cursor_, because members are built in this order and the cursor is built on
    // the document.
    QTextDocument document_;
    QTextCursor cursor_;
    bool first_ = true;
};

void Footer(QPainter& painter, const QRectF& area, const ReportContent& report, int page, int pages)
{
    painter.save();
    QFont font(kFont);
    font.setPointSizeF(7.5);
    painter.setFont(font);
    painter.setPen(QColor(90, 90, 90));
    painter.drawLine(area.topLeft(), area.topRight());
    // Both texts share the strip and its bottom line: the title stands at the left and the page
    // number at the right.
    painter.drawText(area, Qt::AlignLeft | Qt::AlignBottom, report.title);
    painter.drawText(area, Qt::AlignRight | Qt::AlignBottom, Translated(SystemReportTexts::Page).arg(page).arg(pages));
    painter.restore();
}

QString FileNameOf(QWidget* window)
{
    // Opening and saving set this property. Before either the name is empty, and title() prints
    // the text for an unsaved system instead.
    const QString path = window->property(kSystemFileProperty).toString();
    return path.isEmpty() ? QString() : QFileInfo(path).fileName();
}

}  // namespace

void PaintReport(QPagedPaintDevice& device, const ReportContent& report)
{
    // Page size and margins have to be set before the painter starts, because that begins the
    // first page; the width and height read below are those inside the margins.
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(kMarginMillimetres, kMarginMillimetres, kMarginMillimetres, kMarginMillimetres),
                          QPageLayout::Millimeter);
    QPainter painter(&device);
    const double width = device.width();
    const double footer = Pixels(device, kFooterMillimetres);
    // The footer's height is taken off before the layout, so the text never reaches it.
    const double body = device.height() - footer;
    ReportDocument builder(report, device, width);
    QTextDocument& document = builder.build();
    // With a page size the document breaks itself into pages of the body's height, which the loop
    // relies on.
    document.setPageSize(QSizeF(width, body));
    const int pages = document.pageCount();
    for (int page = 0; page < pages; ++page) {
        // The first page is there since the painter started; asking for one here would leave it
        // blank.
        if (page > 0)
            device.newPage();
        painter.save();
        // Brings this page's stretch of the document to the top. With a body of 3000, page index 2
        // shows the stretch from 6000 to 9000 at 0 to 3000.
        painter.translate(0, -page * body);
        QAbstractTextDocumentLayout::PaintContext context;
        // The same stretch is given to the layout, which can skip what lies outside it, and to the
        // painter, which cuts off the rest.
        context.clip = QRectF(0, page * body, width, body);
        painter.setClipRect(context.clip);
        document.documentLayout()->draw(&painter, context);
        painter.restore();
        // Drawn after restore(), so its place is counted from the top of the page and the page's
        // clip no longer applies.
        Footer(painter, QRectF(0, body + footer * 0.3, width, footer * 0.7), report, page + 1, pages);
    }
}

QByteArray ReportPdf(const ReportContent& report)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the writer before the buffer is read, so the bytes returned are
        // a finished PDF.
        QPdfWriter writer(&buffer);
        // Set before painting, since the text layout and Pixels both take their scale from it.
        writer.setResolution(kResolution);
        writer.setTitle(report.title);
        writer.setCreator(QStringLiteral("velmora"));
        PaintReport(writer, report);
    }
    return buffer.data();
}

// Reads the window as it is at this moment; the report's date is the time of the call.
ReportContent WindowReport(QWidget* window, const SystemDescription& description)
{
    const WidgetSystemIO io(window);
    return CollectReport(description, io, [window](const QString& name) { return ControlShown(window, name); },
                         ShownCurves(window), FileNameOf(window), QDateTime::currentDateTime());
}

bool ExportReportFile(QWidget* window, const SystemDescription& description, const QString& path)
{
    // The whole PDF is made in memory first, and then written in one step.
    const QString problem = WriteWholeFile(path, ReportPdf(WindowReport(window, description)));
    if (problem.isEmpty())
        return true;
    ShowMessage(problem);
    return false;
}

bool PrintReport(QWidget* window, const SystemDescription& description)
{
    QPrinter printer(QPrinter::HighResolution);
    // The dialog starts with A4; PaintReport sets the same size again before it paints.
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setDocName(description.captions.title);
    QPrintDialog dialog(&printer, window);
    if (dialog.exec() != QDialog::Accepted)
        return false;
    // The window is read only after the dialog was accepted; a cancelled one returns false without
    // a message.
    PaintReport(printer, WindowReport(window, description));
    return true;
}

#include "SystemReport.moc"
