#include "toolkit/LongToolTip.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QToolTip>

#include <algorithm>

namespace {

// Room the tooltip's frame and margins take, and a share of the screen it leaves free.
constexpr int kFrame = 16;
constexpr double kShareOfScreen = 0.9;

}  // namespace

QString TextThatFits(const QString& text, const QFontMetricsF& metrics, const QSize& room)
{
    const double width = std::max(10.0 * metrics.averageCharWidth(), double(room.width()));
    const int mostLines = std::max(1, int(room.height() / metrics.lineSpacing()));
    QStringList lines;
    bool cut = false;
    for (const QString& paragraph : text.split(QLatin1Char('\n'))) {
        QString line;
        double lineWidth = 0;
        for (const QChar character : paragraph) {
            const double advance = metrics.horizontalAdvance(character);
            if (!line.isEmpty() && lineWidth + advance > width) {
                lines << line;
                line.clear();
                lineWidth = 0;
            }
            line += character;
            lineWidth += advance;
            if (lines.size() >= mostLines) {
                cut = true;
                break;
            }
        }
        if (cut)
            break;
        lines << line;
        if (lines.size() > mostLines) {
            cut = true;
            break;
        }
    }
    // A text that fits is left as it is: the tooltip wraps it as it always did.
    if (!cut)
        return text;
    lines = lines.mid(0, mostLines);
    QString& last = lines.back();
    while (!last.isEmpty() && metrics.horizontalAdvance(last + kCutMark) > width)
        last.chop(1);
    last += kCutMark;
    return lines.join(QLatin1Char('\n'));
}

void ShowFittedToolTip(const QPoint& global, const QString& text, QWidget* widget, const QRect& rect)
{
    const QScreen* screen = QGuiApplication::screenAt(global);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QSize free = screen ? screen->availableGeometry().size() * kShareOfScreen : QSize(800, 600);
    const QSize room = free - QSize(kFrame, kFrame);
    // Horizontal advances sum to at most a line's width, kerning aside; a few per cent to spare.
    QString fitted = TextThatFits(text, QFontMetricsF(QToolTip::font()), QSize(room.width() * 95 / 100, room.height()));
    QToolTip::showText(global, fitted, widget, rect);
}
