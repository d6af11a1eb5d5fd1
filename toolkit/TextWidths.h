#pragma once
#include <QFontMetricsF>
#include <QString>

#include <array>
#include <optional>

class QFont;

// How wide a line of text is laid out in a font, as the grid's cells lay it out.
//
// Numbers make up nearly all the cells of a large table. Where a font neither kerns nor joins any
// two characters of numbers, the width it lays a number out with is the sum of its characters'
// advances, measured once: many times quicker than laying out each text, and of two numbers the
// one with the larger sum is the wider. Whether a font does is found out once per font; in one
// that does, and for any other text, the text is laid out whole.
class TextWidths {
public:
    explicit TextWidths(const QFont& font);

    // The sum of the advances of a number's characters (0 for an empty text), or nothing for any
    // other text and in a font where the sums do not give the widths.
    std::optional<qreal> numberWidth(const QString& text) const;

    // In whole pixels, rounded up from the fractions the width is kept in: the cell's painter cuts
    // a text that is wider than its room by a fraction.
    int width(const QString& text) const;

private:
    bool addsUp() const;

    QFontMetricsF metrics_;
    std::array<qreal, 128> advances_{};
    bool addUp_ = false;
};
