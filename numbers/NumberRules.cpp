#include "numbers/NumberRules.h"

#include "numbers/Errors.h"
#include "numbers/EvaluationCount.h"

#include <QLocale>

#include <array>
#include <charconv>
#include <cerrno>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <locale.h>

namespace {

QChar separator = QLatin1Char(',');

bool isAsciiDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A fault of the extended arithmetic itself: a NaN is an invalid operation, an infinity an
// overflow.
long double checked(long double value)
{
    if (std::isnan(value))
        throw EInvalidOp();
    if (std::isinf(value))
        throw EOverflow();
    return value;
}

// strtold under the C locale, whatever the process locale says about the separator.
locale_t cLocale()
{
    static locale_t locale = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    return locale;
}

[[noreturn]] void notAFloat(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

[[noreturn]] void notAnInteger(const QString& text)
{
    throw EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

int skipSpaces(const QString& text, int i)
{
    while (i < text.size() && text[i] == QLatin1Char(' '))
        ++i;
    return i;
}

int takeDigits(const QString& text, int i, std::string& out)
{
    while (i < text.size() && isAsciiDigit(text[i]))
        out += char(text[i++].unicode());
    return i;
}

// Parses the accepted form of a real into a C-locale numeral; false when the text has another form.
bool toNumeral(const QString& text, std::string& numeral)
{
    int i = skipSpaces(text, 0);
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        numeral += char(text[i++].unicode());
    std::string whole, fraction;
    i = takeDigits(text, i, whole);
    bool hasSeparator = i < text.size() && text[i] == separator;
    if (hasSeparator)
        i = takeDigits(text, i + 1, fraction);
    if (whole.empty() && fraction.empty() && !hasSeparator)
        return false;
    numeral += whole.empty() ? "0" : whole;
    if (!fraction.empty())
        numeral += "." + fraction;
    if (i < text.size() && (text[i] == QLatin1Char('E') || text[i] == QLatin1Char('e'))) {
        ++i;
        std::string sign, exponent;
        if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
            sign = char(text[i++].unicode());
        i = takeDigits(text, i, exponent);
        if (!exponent.empty())
            numeral += "e" + sign + exponent;
    }
    i = skipSpaces(text, i);
    return i == text.size();
}

// A sign, at most 19 digits and at most one separator, nothing else: the digits form an integer
// m below 2^64 and the fraction has k <= 19 digits, so m and 10^k (5^k < 2^64) are both exact
// extended values and their quotient, rounded once, is the extended value nearest to the
// decimal, which is what strtold gives (the rounding mode being to nearest). Texts of any other
// form go through the C library.
bool parsePlainDecimal(const QString& text, long double& value)
{
    static const std::array<long double, 20> powersOfTen = [] {
        std::array<long double, 20> powers{};
        powers[0] = 1.0L;
        for (size_t k = 1; k < powers.size(); ++k)
            powers[k] = powers[k - 1] * 10;
        return powers;
    }();
    const QChar* c = text.constData();
    const int n = int(text.size());
    int i = 0;
    bool negative = false;
    if (i < n && (c[i] == QLatin1Char('+') || c[i] == QLatin1Char('-')))
        negative = c[i++] == QLatin1Char('-');
    unsigned long long mantissa = 0;
    int digits = 0, fractionDigits = 0;
    bool separatorSeen = false;
    for (; i < n; ++i) {
        if (isAsciiDigit(c[i])) {
            if (++digits > 19)
                return false;
            mantissa = mantissa * 10 + (c[i].unicode() - '0');
            fractionDigits += separatorSeen;
        } else if (c[i] == separator && !separatorSeen) {
            separatorSeen = true;
        } else {
            return false;
        }
    }
    if (digits == 0)
        return false;
    const long double magnitude = static_cast<long double>(mantissa) / powersOfTen[size_t(fractionDigits)];
    value = negative ? -magnitude : magnitude;
    return true;
}

bool parseFloat(const QString& text, long double& value)
{
    if (parsePlainDecimal(text, value))
        return true;
    std::string numeral;
    if (!toNumeral(text, numeral))
        return false;
    errno = 0;
    value = strtold_l(numeral.c_str(), nullptr, cLocale());
    return !std::isinf(value);  // underflow is silent, overflow fails
}


// The bodies of IntPower and Exp, uncounted: for Power and the rounding, which call them inside
// an evaluation of their own.
long double intPower(long double base, int exponent)
{
    unsigned long long remaining = exponent < 0 ? -static_cast<long long>(exponent) : exponent;
    long double result = 1.0L;
    long double square = base;
    while (remaining != 0) {
        if (remaining & 1u)
            result = checked(result * square);
        remaining >>= 1;
        if (remaining != 0)
            square = checked(square * square);
    }
    if (exponent < 0)
        return Divide(1.0L, result);
    return result;
}

long double exponential(long double x)
{
    if (std::isnan(x))
        throw EInvalidOp();
    return checked(std::exp(x));
}

// 10^digit as the stored double nearest to it, formed once per digit: 1/10^(-digit).
double roundingFactor(int digit)
{
    static const double hundredth = Store(Divide(1.0L, intPower(10.0L, 2)));
    static const double tenThousandth = Store(Divide(1.0L, intPower(10.0L, 4)));
    if (digit == -2)
        return hundredth;
    if (digit == -4)
        return tenThousandth;
    return Store(Divide(1.0L, intPower(10.0L, -digit)));
}

}  // namespace

QChar DecimalSeparator() { return separator; }

void SetDecimalSeparator(QChar newSeparator) { separator = newSeparator; }

void TakeSystemDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    if (!point.isEmpty())
        SetDecimalSeparator(point.at(0));
}

long double StrToFloat(const QString& text)
{
    long double value = 0;
    if (!parseFloat(text, value))
        notAFloat(text);
    return value;
}

bool IsFloat(const QString& text)
{
    long double value = 0;
    return parseFloat(text, value);
}

int StrToInt(const QString& text)
{
    int i = skipSpaces(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        negative = text[i++] == QLatin1Char('-');
    if (i == text.size())
        notAnInteger(text);
    long long magnitude = 0;
    for (; i < text.size(); ++i) {
        if (!isAsciiDigit(text[i]))
            notAnInteger(text);
        magnitude = magnitude * 10 + (text[i].unicode() - '0');
        if (magnitude > 2147483648LL)
            notAnInteger(text);
    }
    long long value = negative ? -magnitude : magnitude;
    if (value > INT_MAX || value < INT_MIN)
        notAnInteger(text);
    return int(value);
}

namespace {

// The text of a value from its 15 significant digits "d.dddddddddddddde±x", sign first.
QString textOfDigits(const char* scientific)
{
    const bool negative = *scientific == '-';
    const char* mantissa = negative ? scientific + 1 : scientific;
    const char* e = std::strchr(mantissa, 'e');
    const int exponent = std::atoi(e + 1) + 1;  // value = 0.d1d2... x 10^exponent
    char digits[24];
    int count = 0;
    digits[count++] = mantissa[0];
    for (const char* d = mantissa + 2; d < e; ++d)
        digits[count++] = *d;
    while (count > 1 && digits[count - 1] == '0')
        --count;

    char16_t text[64];
    int length = 0;
    auto put = [&](char16_t c) { text[length++] = c; };
    auto putDigits = [&](int first, int last) {
        for (int i = first; i < last; ++i)
            put(char16_t(digits[i]));
    };
    if (negative)
        put(u'-');
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            put(u'0');
            put(separator.unicode());
            for (int i = 0; i < -exponent; ++i)
                put(u'0');
            putDigits(0, count);
        } else if (count <= exponent) {
            putDigits(0, count);
            for (int i = count; i < exponent; ++i)
                put(u'0');
        } else {
            putDigits(0, exponent);
            put(separator.unicode());
            putDigits(exponent, count);
        }
    } else {
        putDigits(0, 1);
        if (count > 1) {
            put(separator.unicode());
            putDigits(1, count);
        }
        put(u'E');
        char power[8];
        const auto written = std::to_chars(power, power + sizeof power, exponent - 1);
        for (const char* p = power; p < written.ptr; ++p)
            put(char16_t(*p));
    }
    return QString(reinterpret_cast<const QChar*>(text), length);
}

}  // namespace

QString FloatToStr(long double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // 15 significant digits of the exact value, correctly rounded (ties to even, the rounding mode
    // being to nearest). A value that a double holds exactly has the same digits from
    // std::to_chars of that double as from the C library's printf of the extended value, at a
    // fraction of the cost; the number tests compare the two on millions of values.
    const double stored = static_cast<double>(value);
    if (std::isfinite(stored) && static_cast<long double>(stored) == value) {
        char buffer[64];
        const auto written = std::to_chars(buffer, buffer + sizeof buffer - 1, stored, std::chars_format::scientific, 14);
        *written.ptr = '\0';
        return textOfDigits(buffer);
    }
    return FloatToStrThroughPrintf(value);
}

QString FloatToStrThroughPrintf(long double value)
{
    if (value == 0)
        return QStringLiteral("0");
    // 15 significant digits, correctly rounded by the C library: d.dddddddddddddde±x
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.14Le", value);
    QString text = QString::fromLatin1(buffer);
    bool negative = text.startsWith(QLatin1Char('-'));
    if (negative)
        text.remove(0, 1);
    int ePos = text.indexOf(QLatin1Char('e'));
    int exponent = text.mid(ePos + 1).toInt() + 1;  // value = 0.d1d2... x 10^exponent
    QString digits = text.left(1) + text.mid(2, ePos - 2);
    while (digits.size() > 1 && digits.endsWith(QLatin1Char('0')))
        digits.chop(1);

    QString result;
    if (exponent >= -3 && exponent <= 15) {
        if (exponent <= 0) {
            result = QStringLiteral("0") + separator + QString(-exponent, QLatin1Char('0')) + digits;
        } else if (digits.size() <= exponent) {
            result = digits + QString(exponent - digits.size(), QLatin1Char('0'));
        } else {
            result = digits.left(exponent) + separator + digits.mid(exponent);
        }
    } else {
        result = digits.left(1);
        if (digits.size() > 1)
            result += separator + digits.mid(1);
        result += QStringLiteral("E") + QString::number(exponent - 1);
    }
    return negative ? QStringLiteral("-") + result : result;
}

QString IntToStr(long long value) { return QString::number(value); }

void StoreFault(bool invalid)
{
    if (invalid)
        throw EInvalidOp();
    throw EOverflow();
}

long double Divide(long double a, long double b)
{
    if (std::isnan(a) || std::isnan(b))
        throw EInvalidOp();
    if (b == 0) {
        if (a == 0)
            throw EInvalidOp();
        throw EZeroDivide();
    }
    return checked(a / b);
}

double RoundTo(long double value, int digit)
{
    const double factor = roundingFactor(digit);
    const double x = Store(value);
    const long double quotient = Divide(x, factor);
    // The 64-bit integer range: at or beyond 2^63 in magnitude the conversion is invalid.
    if (!(std::fabs(quotient) < 9223372036854775808.0L))
        throw EInvalidOp();
    const long long whole = std::llrint(quotient);
    return Store(static_cast<long double>(whole) * factor);
}

long double IntPower(long double base, int exponent)
{
    EvaluationCount::Tally(EvaluationCount::kIntPower);
    return intPower(base, exponent);
}

long double Exp(long double x)
{
    EvaluationCount::Tally(EvaluationCount::kExp);
    return exponential(x);
}

long double Ln(long double x)
{
    if (std::isnan(x) || x < 0)
        throw EInvalidOp();
    if (x == 0)
        throw EZeroDivide();
    return checked(std::log(x));
}

long double Power(long double base, long double exponent)
{
    EvaluationCount::Tally(EvaluationCount::kPower);
    if (exponent == 0)
        return 1.0L;
    if (base == 0 && exponent > 0)
        return 0.0L;
    // The whole-number test rounds in the current mode (to nearest) and the conversion goes through
    // a double, which holds such an exponent exactly: floor() and a truncating conversion would
    // each switch the x87 rounding mode twice, and in the innermost loops those switches cost
    // more than the power itself.
    if (std::fabs(exponent) <= 2147483647.0L && std::rint(exponent) == exponent)
        return intPower(base, static_cast<int>(static_cast<double>(exponent)));
    return exponential(checked(exponent * Ln(base)));
}
