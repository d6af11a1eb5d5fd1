// The main of the tests of the computing layers: no application object, the decimal comma.
#include "numbers/NumberRules.h"

#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    SetDecimalSeparator(QLatin1Char(','));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
