#pragma once
// A tooltip longer than the screen (the formula of a thousand factors) is broken into lines as wide
// as the screen allows and cut with "…" after as many lines as it holds, so its beginning is always
// in sight; what the tooltip shows of a cell is still copied whole by "Kopírovat".
#include <QString>

class QFontMetricsF;
class QPoint;
class QRect;
class QSize;
class QWidget;

inline const QString kCutMark = QStringLiteral("…");

// The text as it is where its lines, no wider than `room`, fit its height; otherwise broken into
// such lines, as many as fit, the last ending in "…".
QString TextThatFits(const QString& text, const QFontMetricsF& metrics, const QSize& room);

// QToolTip::showText with the text fitted to the screen at `global`.
void ShowFittedToolTip(const QPoint& global, const QString& text, QWidget* widget, const QRect& rect);
