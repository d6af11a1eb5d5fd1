// Arbitrary bytes as typed text: every reading gives a value or its conversion error, a value
// written and read back agrees to 15 significant digits, and rounding any double returns or
// raises its fault.
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

void checkReadBack(long double value)
{
    const QString text = FloatToStr(value);
    const long double back = StrToFloat(text);
    char wrote[48], read[48];
    std::snprintf(wrote, sizeof wrote, "%.14Le", value);
    std::snprintf(read, sizeof read, "%.14Le", back);
    // Zero is written "0" whatever its sign.
    const bool agrees = value == 0 ? back == 0 : std::strcmp(wrote, read) == 0;
    if (!agrees) {
        std::fprintf(stderr, "read back %s as %s from '%s'\n", wrote, read, text.toUtf8().constData());
        std::abort();
    }
}

void readText(const QString& text)
{
    try {
        const long double value = StrToFloat(text);
        if (!std::isfinite(value))
            std::abort();
        checkReadBack(value);
    } catch (const EConvertError&) {
    }
    try {
        const int value = StrToInt(text);
        if (StrToInt(IntToStr(value)) != value)
            std::abort();
    } catch (const EConvertError&) {
    }
}

void roundBits(const uint8_t* data, size_t size)
{
    if (size < sizeof(double))
        return;
    double value;
    std::memcpy(&value, data, sizeof value);
    for (int digit : {-4, -2}) {
        try {
            const double rounded = RoundTo(value, digit);
            if (!std::isfinite(rounded))
                std::abort();
        } catch (const EMathError&) {
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), int(size));
    SetDecimalSeparator(QLatin1Char(','));
    readText(QString::fromUtf8(bytes));
    readText(QString::fromLatin1(bytes));
    SetDecimalSeparator(QLatin1Char('.'));
    readText(QString::fromLatin1(bytes));
    roundBits(data, size);
    return 0;
}
