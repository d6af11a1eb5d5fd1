/*
 * Sizes numbers by adding up character advances measured once per object, instead of laying out
 * each text. The constructor fills the advance table first, then lets addsUp compare sums with
 * real layouts; that verdict is kept per font key and shared by later objects of the same font.
 * width takes the sum when numberWidth gives one and measures the whole text otherwise.
 */
#include "toolkit/TextWidths.h"

#include <QFont>
#include <QHash>

#include <cmath>
#include <string_view>

namespace {

// The characters of a number as FloatToStr writes it. A space is not among them: a line of text
// leaves a trailing space out of its width.
constexpr std::string_view kCharacters = "0123456789,.-+eE";

}  // namespace

TextWidths::TextWidths(const QFont& font) : metrics_(font)
{
    for (const char character : kCharacters)
        advances_[uchar(character)] = metrics_.horizontalAdvance(QLatin1Char(character));
    static QHash<QString, bool> addUpByFont;
    if (!addUpByFont.contains(font.key()))
        addUpByFont.insert(font.key(), addsUp());
    addUp_ = addUpByFont.value(font.key());
}

std::optional<qreal> TextWidths::numberWidth(const QString& text) const
{
    if (!addUp_)
        return {};
    qreal sum = 0;
    for (const QChar character : text) {
        const ushort code = character.unicode();
        // The range check guards the index: U+2212, the true minus sign, is 8722 and lies beyond
        // the 128 entries. Characters never measured keep an advance of 0 and are turned away too.
        if (code >= advances_.size() || advances_[code] <= 0)
            return {};
        sum += advances_[code];
    }
    return sum;
}

int TextWidths::width(const QString& text) const
{
    const std::optional<qreal> number = numberWidth(text);
    // Three digits of 7.3 each sum to 21.9 and give 22.
    return int(std::ceil(number ? *number : metrics_.horizontalAdvance(text)));
}

bool TextWidths::addsUp() const
{
    for (const char first : kCharacters) {
        if (!(advances_[uchar(first)] > 0) || metrics_.horizontalAdvance(QString(QLatin1Char(first))) != advances_[uchar(first)])
            return false;
        // Pairs are tried in both orders, since kerning of "1," says nothing about ",1".
        for (const char second : kCharacters)
            if (metrics_.horizontalAdvance(QString(QLatin1Char(first)) + QLatin1Char(second)) !=
                advances_[uchar(first)] + advances_[uchar(second)])
                return false;
    }
    return true;
}
