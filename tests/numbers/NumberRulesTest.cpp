/*
 * Checks the conversions between text and numbers, the rounding, and the arithmetic that throws a
 * named fault instead of yielding infinity or NaN. Expected values are mostly extended-precision
 * literals, so a result that passed through a double on the way is noticed. The decimal separator
 * is shared state: tests that switch it to the point set the comma again, because the other tests
 * write their texts with a comma. The random tests use fixed seeds, so a failing run can be
 * repeated.
 */
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <cstring>
#include <random>
#include <string>

#include <locale.h>

namespace {

struct Reading {
    const char* text;
    // Fractions that binary cannot hold need the L suffix: 0.015 without it would be rounded to a
    // double first and differ from the extended value read from "1,5E-2".
    long double value;
};

TEST(StrToFloat, AcceptsTheCommaFormWithSpacesSignsAndExponents)
{
    // The lenient edges: a lone separator reads as 0, an exponent mark without digits counts for
    // nothing ("1E" is 1), and an exponent far too small gives 0 instead of an error.
    const Reading cases[] = {
        {" 2,5 ", 2.5L}, {",", 0.0L},       {",5", 0.5L},       {"5,", 5.0L},     {"1e3", 1000.0L},
        {"1E", 1.0L},    {"-0,25", -0.25L}, {"+7", 7.0L},       {"   3", 3.0L},   {"1,5E-2", 0.015L},
        {"2e+2 ", 200},  {"-,5", -0.5L},    {"1E-99999", 0.0L}, {"007,50", 7.5L},
    };
    for (const Reading& c : cases)
        EXPECT_EQ(StrToFloat(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(StrToFloat, FormsTheValueInExtendedPrecision)
{
    EXPECT_EQ(StrToFloat("0,1"), 0.1L);
    EXPECT_NE(StrToFloat("0,1"), static_cast<long double>(0.1));
}

// Plain decimals are read without the C library; they must come out as strtold reads them:
// random digit strings up to 19 digits and past, with the separator anywhere, signs and zeros.
TEST(StrToFloat, ReadsPlainDecimalsAsTheCLibraryDoes)
{
    std::mt19937 random(5);
    // The reference must read a point whatever locale the process runs in, hence a "C" locale of
    // its own.
    const locale_t c = newlocale(LC_NUMERIC_MASK, "C", nullptr);
    for (int i = 0; i < 300000; ++i) {
        // 1 to 22 digits: any 19-digit number fits an unsigned 64-bit integer (below about
        // 1.8e19), while longer ones may not.
        const int digits = 1 + int(random() % 22);
        std::string numeral = random() % 3 == 0 ? "-" : random() % 5 == 0 ? "+" : "";
        // 0 and `digits` both leave the numeral without a separator: the loop below skips position
        // 0 and never reaches `digits`.
        const int point = int(random() % (digits + 1));
        for (int d = 0; d < digits; ++d) {
            if (d == point && d > 0)
                numeral += '.';
            // About a third of the digits are zeros (1/4 + 3/4 · 1/10), so leading and trailing
            // runs of zeros are common.
            numeral += char('0' + (random() % 4 == 0 ? 0 : random() % 10));
        }
        const long double expected = strtold_l(numeral.c_str(), nullptr, c);
        QString text = QString::fromStdString(numeral).replace(QLatin1Char('.'), QLatin1Char(','));
        const long double read = StrToFloat(text);
        // Compares the 10 bytes that carry an x87 extended value; the rest of the object is
        // padding with arbitrary content. Unlike ==, this also tells -0 from 0, so "-0" must keep
        // its sign.
        ASSERT_EQ(std::memcmp(&read, &expected, 10), 0) << numeral;
    }
    freelocale(c);
}

TEST(StrToFloat, RefusesEverythingElseWithItsText)
{
    // "1E99999" is refused as too large although "1E-99999" reads as 0. Only spaces may surround
    // the number, not tabs, and the last entry is a full-width digit one, which does not count as
    // a digit.
    const char* refused[] = {"", " ", "-", "+", "2.5", "2,5,1", "1 000", "abc", "\t1", "1\t", "E5",
                             "1e5e", "0x10", "1E99999", "--1", "1,5 E2", "１"};
    for (const char* text : refused) {
        const QString typed = QString::fromUtf8(text);
        try {
            StrToFloat(typed);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& error) {
            // The message quotes the text as typed, spaces included.
            EXPECT_EQ(QString::fromUtf8(error.what()), "'" + typed + "' is not a valid floating point value");
        }
        EXPECT_FALSE(IsFloat(typed)) << text;
    }
}

TEST(StrToFloat, ReadsThePointWhenThatIsTheSeparator)
{
    SetDecimalSeparator(QLatin1Char('.'));
    EXPECT_EQ(StrToFloat("2.5"), 2.5L);
    EXPECT_THROW(StrToFloat("2,5"), EConvertError);
    EXPECT_EQ(FloatToStr(2.5L), "2.5");
    SetDecimalSeparator(QLatin1Char(','));
}

TEST(StrToInt, AcceptsLeadingSpacesAndASignOnly)
{
    const struct {
        const char* text;
        int value;
    } cases[] = {{" 5", 5}, {"+7", 7}, {"-12", -12}, {"2147483647", 2147483647}, {"-2147483648", INT_MIN},
                 {"0007", 7}};
    for (const auto& c : cases)
        EXPECT_EQ(StrToInt(c.text), c.value) << c.text;

    // Trailing spaces are refused here, unlike in StrToFloat, and so is a number one past either
    // end of the 32-bit range.
    const char* refused[] = {"5 ", "5,0", "2,5", "", "-", "2147483648", "-2147483649", "99999999999999999999",
                             "1e3", "a"};
    for (const char* text : refused) {
        try {
            StrToInt(text);
            ADD_FAILURE() << "accepted '" << text << "'";
        } catch (const EConvertError& error) {
            EXPECT_EQ(QString::fromUtf8(error.what()), QString("'%1' is not a valid integer value").arg(text));
        }
    }
}

TEST(FloatToStr, WritesFifteenDigitsFixedOrScientific)
{
    // Fixed notation runs from 0,0001 to below 1E15. The form is chosen after rounding to fifteen
    // digits: 999999999999999.5 rounds up to 10^15 and is therefore written as 1E15. Negative zero
    // loses its sign.
    const struct {
        long double value;
        const char* text;
    } cases[] = {
        {0.0001, "0,0001"},
        {0.00001, "1E-5"},
        {0.00000015, "1,5E-7"},
        {123456789012345.0L, "123456789012345"},
        {1e15L, "1E15"},
        {1.0L / 3, "0,333333333333333"},
        {-2.5L, "-2,5"},
        {0.3, "0,3"},
        {0, "0"},
        {-0.0L, "0"},
        {100, "100"},
        {50.0 / 3, "16,6666666666667"},
        {10.0 / 3, "3,33333333333333"},
        {999999999999999.5L, "1E15"},
        {1.25e20L, "1,25E20"},
        {-0.00012345, "-0,00012345"},
        {DBL_MAX, "1,79769313486232E308"},
        {5e-324, "4,94065645841247E-324"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(c.value), QString::fromUtf8(c.text)) << double(c.value);
}

// Values a double holds are written from std::to_chars of the double; every other value, and the
// reference, through printf of the extended value. Random bit patterns cover every binade, whole
// numbers below 2^53 bring exact ties at the fifteenth digit, and values rounded to 4 and 2
// decimals are what the grids show.
TEST(FloatToStr, GivesThePrintfTextForEveryDouble)
{
    std::mt19937_64 random(12);
    // A failed ASSERT leaves only this lambda, so the loops go on and report further mismatches.
    // Hexfloat prints the exact value.
    auto check = [](double value) {
        ASSERT_EQ(FloatToStr(value), FloatToStrThroughPrintf(value)) << std::hexfloat << value;
    };
    for (const QChar separator : {QLatin1Char(','), QLatin1Char('.')}) {
        SetDecimalSeparator(separator);
        for (int i = 0; i < 400000; ++i) {
            const std::uint64_t bits = random();
            double value;
            std::memcpy(&value, &bits, sizeof value);
            if (std::isfinite(value))
                check(value);
            const long long whole = static_cast<long long>(random() % (1ULL << 53));
            check(static_cast<double>(whole));
            // Puts a 5 in the last place: 1234567890123457 becomes 1234567890123455, which lies
            // exactly halfway between two fifteen-digit results.
            check(-static_cast<double>(whole - whole % 10 + 5));
            // Stays below 2^40, about 1.1e12, so that RoundTo to 4 decimals does not leave its
            // integer range and throw.
            const double shown = std::ldexp(static_cast<double>(random() % (1ULL << 40)), -int(random() % 60));
            check(RoundTo(shown, -4));
            check(RoundTo(-shown, -2));
        }
    }
    SetDecimalSeparator(QLatin1Char(','));
    // Extended values no double holds keep the printf text.
    EXPECT_EQ(FloatToStr(1.0L / 3), QStringLiteral("0,333333333333333"));
    EXPECT_EQ(FloatToStr(1e-4000L), QStringLiteral("1E-4000"));
}

TEST(RoundTo, RoundsByTheStoredFactorTiesToEven)
{
    // The factor is the double nearest to 10^digit, so a decimal half rounds by the value that
    // is actually stored: 0.125 and -0.12345 lie just below their halves.
    const struct {
        // 0.375 shows the effect of the stored factor: an exact 37.5 would go to the even 38, but
        // the double for 0.01 is slightly more than 1/100, so the quotient falls just short of
        // 37.5 and gives 37.
        long double value;
        int digit;
        const char* shown;
    } cases[] = {
        {0.36787944117144233, -4, "0,3679"}, {1.0L / 3, -4, "0,3333"}, {0.00005, -4, "0"},
        {0.125, -2, "0,12"},                 {0.375, -2, "0,37"},      {2.5, -2, "2,5"},
        {-0.12345, -4, "-0,1234"},           {0.134951, -4, "0,135"},  {0.135, -2, "0,14"},
        {0.00015, -4, "0,0001"},             {-2.0L / 3, -2, "-0,67"}, {12345.678949, -4, "12345,6789"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FloatToStr(RoundTo(c.value, c.digit)), QString::fromUtf8(c.shown)) << double(c.value);
    // Compared as a number, because the fifteen digits of the texts above would hide a tiny error.
    EXPECT_EQ(RoundTo(0.5, -4), 0.5);
}

TEST(RoundTo, FaultsOutsideTheIntegerRange)
{
    EXPECT_THROW(RoundTo(1e300, -4), EInvalidOp);
    EXPECT_THROW(RoundTo(-1e16, -4), EInvalidOp);
    // 9e14 / 10^-4 is 9e18, just inside a signed 64-bit integer (about 9.22e18); -1e16 would need
    // -1e20.
    EXPECT_NO_THROW(RoundTo(9e14, -4));
    EXPECT_THROW(RoundTo(1e4000L, -4), EOverflow);  // too large for the double it is passed as
}

TEST(Power, FollowsItsCasesInOrder)
{
    // Exponent 0 is settled before base 0, so 0^0 is 1. Whole exponents accept a negative base;
    // fractional ones go through exp(e · ln b), so a negative base faults there as invalid.
    EXPECT_EQ(Power(0, 0), 1.0L);
    EXPECT_EQ(Power(0, 3), 0.0L);
    EXPECT_EQ(Power(2, -1), 0.5L);
    EXPECT_EQ(Power(2, 10), 1024.0L);
    EXPECT_EQ(Power(-2, 3), -8.0L);
    EXPECT_EQ(Power(2, 0.5L), std::exp(0.5L * std::log(2.0L)));
    EXPECT_THROW(Power(-2, 0.5L), EInvalidOp);
    EXPECT_THROW(Power(0, -1), EZeroDivide);
    EXPECT_THROW(Power(0, -0.5L), EZeroDivide);
    EXPECT_THROW(Power(10, 100000.5L), EOverflow);
}

TEST(IntPower, SquaresInExtendedPrecision)
{
    EXPECT_EQ(IntPower(3, 5), 243.0L);
    EXPECT_EQ(IntPower(0.5L, -3), 8.0L);
    EXPECT_EQ(IntPower(7, 0), 1.0L);
    EXPECT_EQ(IntPower(0, 0), 1.0L);
    EXPECT_THROW(IntPower(0, -2), EZeroDivide);
    EXPECT_EQ(IntPower(1e-300L, 20), 0.0L);  // underflow is silent
    // 1e6000 is past the extended maximum of about 1.19e4932.
    EXPECT_THROW(IntPower(1e300L, 20), EOverflow);
}

TEST(ExpAndLn, FaultAsTheRulesSay)
{
    EXPECT_EQ(Exp(0), 1.0L);
    EXPECT_EQ(Exp(-100000), 0.0L);
    EXPECT_THROW(Exp(100000), EOverflow);
    EXPECT_THROW(Ln(0), EZeroDivide);
    EXPECT_THROW(Ln(-1), EInvalidOp);
    EXPECT_EQ(Ln(1), 0.0L);
    // e^710 is about 2.2e308, above DBL_MAX at about 1.8e308, so the fault comes from Store and
    // not from Exp.
    EXPECT_THROW(Store(Exp(710)), EOverflow);  // fits the extended range, not a double
}

TEST(Divide, TellsZeroDivisionFromInvalid)
{
    EXPECT_EQ(Divide(1, 4), 0.25L);
    EXPECT_THROW(Divide(1, 0), EZeroDivide);
    EXPECT_THROW(Divide(0, 0), EInvalidOp);
    EXPECT_STREQ(EZeroDivide().what(), "Floating point division by zero");
    EXPECT_STREQ(EInvalidOp().what(), "Invalid floating point operation");
    EXPECT_STREQ(EOverflow().what(), "Floating point overflow");
    EXPECT_EQ(EZeroDivide().message(), "Floating point division by zero");
}

}  // namespace

namespace {

TEST(StrToFloat, SurvivesHugeAndStrangeTexts)
{
    // The digits alone exceed the extended range, so they must be combined with the exponent
    // before anything overflows. Both texts round to 1e10.
    EXPECT_EQ(StrToFloat(QString(10000, QLatin1Char('9')) + ",5E-9990"), StrToFloat("9,9999999999999999999E9"));
    EXPECT_EQ(StrToFloat("1," + QString(10000, QLatin1Char('0')) + "1"), 1.0L);
    EXPECT_THROW(StrToFloat("1E99999"), EConvertError);
    EXPECT_EQ(StrToFloat("1E-99999"), 0.0L);
    // Reading that stopped at the NUL would accept this as 1.
    EXPECT_THROW(StrToFloat(QString("1") + QChar(0) + "2"), EConvertError);
    EXPECT_THROW(StrToFloat(QString::fromUtf8("2,5€")), EConvertError);
    EXPECT_THROW(StrToInt(QString(10000, QLatin1Char('1'))), EConvertError);
    EXPECT_THROW(StrToInt(QString("1") + QChar(0)), EConvertError);
}

TEST(ConversionErrors, KeepTheWholeTextPastANul)
{
    // Compared through message(), since what() is a C string and a reader of it would stop at the
    // NUL.
    const QString integer = QString("3") + QChar(0);
    const QString real = QString("1") + QChar(0) + QString::fromUtf8("2€");
    try {
        StrToInt(integer);
        ADD_FAILURE() << "accepted a NUL";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'" + integer + "' is not a valid integer value");
    }
    try {
        StrToFloat(real);
        ADD_FAILURE() << "accepted a NUL";
    } catch (const EConvertError& error) {
        EXPECT_EQ(error.message(), "'" + real + "' is not a valid floating point value");
    }
}

TEST(FloatToStr, ReadsBackToFifteenSignificantDigits)
{
    std::mt19937_64 random(1222);
    std::uniform_int_distribution<unsigned long long> bits;
    int checked = 0;
    while (checked < 200000) {
        const unsigned long long pattern = bits(random);
        double value;
        std::memcpy(&value, &pattern, sizeof value);
        if (!std::isfinite(value))
            continue;
        ++checked;
        const QString text = FloatToStr(value);
        // Kept in extended precision because the text may exceed every double: DBL_MAX is written
        // as 1,79769313486232E308, which is larger than DBL_MAX.
        const long double back = StrToFloat(text);
        char expected[40], got[40];
        // One digit before the point and 14 after it make fifteen significant digits. The values
        // themselves may differ, as fifteen digits do not always identify a double.
        std::snprintf(expected, sizeof expected, "%.14Le", static_cast<long double>(value));
        std::snprintf(got, sizeof got, "%.14Le", back);
        ASSERT_STREQ(got, expected) << text.toStdString();
    }
}

}  // namespace
