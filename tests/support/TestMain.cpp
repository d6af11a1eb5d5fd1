// The main of every test program: a headless application with the decimal comma.
#include "numbers/NumberRules.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")
                                                                     : qgetenv("QT_QPA_PLATFORM"));
    // A configuration folder of this run alone: what the program remembers between runs is never
    // read from, nor written to, the machine's.
    QTemporaryDir configuration;
    qputenv("XDG_CONFIG_HOME", configuration.path().toLocal8Bit());
    QApplication application(argc, argv);
    SetDecimalSeparator(QLatin1Char(','));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
