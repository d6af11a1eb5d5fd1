#include "app/TForm1.h"
#include "toolkit/TForm6.h"
#include "app/startup.h"
#include "parallel/TForm3.h"
#include "parallel_series/TForm5.h"
#include "series/TForm2.h"
#include "series_parallel/TForm4.h"
#include "numbers/NumberRules.h"
#include "support/QtPrinters.h"
#include "support/WindowDriver.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QLocale>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <utility>

namespace {

class Shell : public testing::Test {
protected:
    static void SetUpTestSuite() { createForms(); }
    static void TearDownTestSuite() { destroyForms(); }
};

TEST_F(Shell, CreatesSixWindowsInOrderAndShowsNone)
{
    const QWidget* windows[] = {Form1, Form2, Form3, Form4, Form5, Form6};
    const char* names[] = {"Form1", "Form2", "Form3", "Form4", "Form5", "Form6"};
    const char* captions[] = {"Velmora 1.0", "Sériový systém", "Paralelní systém", "Sériově - paralelní systém",
                              "Paralelně - sériový systém systém", "Form6"};
    for (int i = 0; i < 6; ++i) {
        ASSERT_NE(windows[i], nullptr);
        EXPECT_EQ(windows[i]->objectName(), names[i]);
        EXPECT_EQ(windows[i]->windowTitle(), QString::fromUtf8(captions[i]));
        EXPECT_FALSE(windows[i]->isVisible()) << names[i];
    }
}

TEST_F(Shell, StructureButtonsOpenTheirWindowOnceAndKeepIt)
{
    Form1->show();
    const struct {
        const char* button;
        const char* caption;
        QWidget* window;
    } cases[] = {
        {"Button1", "Sériový systém", Form2},
        {"Button2", "Paralelní systém", Form3},
        {"Button3", "Sériově - paralelní systém", Form4},
        {"Button4", "Paralelně - sériový systém", Form5},
    };
    for (const auto& c : cases) {
        auto* button = Form1->findChild<QPushButton*>(c.button);
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(c.caption));
        button->click();
        button->click();
        EXPECT_TRUE(c.window->isVisible());
        EXPECT_EQ(QApplication::topLevelWidgets().count(c.window), 1);
        c.window->close();  // the close box only hides it
        EXPECT_FALSE(c.window->isVisible());
        button->click();
        EXPECT_TRUE(c.window->isVisible());
    }
}

// The separator comes from the regional settings at start and again whenever they change.
TEST_F(Shell, TakesTheDecimalSeparatorAgainWhenTheRegionalSettingsChange)
{
    const QChar system = QLocale::system().decimalPoint().at(0);
    EXPECT_EQ(DecimalSeparator(), system);
    SetDecimalSeparator(QLatin1Char('#'));
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(Form2, &change);
    EXPECT_EQ(DecimalSeparator(), system);
}

// A handler shows the wait cursor while it works, and takes it back when it ends; over a box
// that the user must answer the cursor is the arrow.
TEST_F(Shell, AHandlerShowsTheWaitCursorWhileItWorks)
{
    auto shape = [] {
        const QCursor* cursor = QApplication::overrideCursor();
        return cursor ? cursor->shape() : Qt::ArrowCursor;
    };
    int whileWorking = -1;
    int overTheBox = -1;
    QTimer probe;  // started before the driver's, so it sees the box before the driver answers it
    probe.setInterval(0);
    QObject::connect(&probe, &QTimer::timeout, [&] {
        if (overTheBox < 0 && QApplication::activeModalWidget())
            overTheBox = shape();
    });
    probe.start();
    WindowDriver driver(Form2);
    const QAbstractItemModel* table = Form2->findChild<QAbstractItemView*>("Tab2")->model();
    QObject::connect(table, &QAbstractItemModel::dataChanged, [&] {
        if (whileWorking < 0)
            whileWorking = shape();
    });
    for (const auto& [field, text] : {std::pair{"PocetPrvku", "10"}, {"PocetDruhu", "2"}, {"u", "3"}, {"cas", "2"},
                                      {"KritStav", "1"}, {"PovoleneRiziko", "1"}})
        driver.type(field, text);
    EXPECT_EQ(driver.press("Button2"), QStringList());
    EXPECT_EQ(whileWorking, Qt::WaitCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);

    driver.type("CasKresli", "");
    EXPECT_EQ(driver.press("Button3"),
              QStringList{"Rozsah časové osy musí být kladné reálné číslo! Desetinné číslo musí být zadáno s čárkou!"});
    EXPECT_EQ(overTheBox, Qt::ArrowCursor);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// "Konec" asks about a system window that changed; "Zrušit" keeps the program running, "Zahodit"
// ends it with every window closed.
TEST_F(Shell, KonecAsksAboutChangesThenEndsTheProgramWithEveryWindowClosed)
{
    Form1->show();
    Form2->show();
    Form6->show();
    WindowDriver(Form2).type("PovoleneRiziko", "0,1");
    auto* konec = Form1->findChild<QPushButton*>("Button5");
    ASSERT_NE(konec, nullptr);
    EXPECT_EQ(konec->text(), "Konec");
    bool quit = false;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [&quit] { quit = true; });
    {
        QuestionAnswerer answerer("Zrušit");
        konec->click();
        EXPECT_EQ(answerer.text, "Zadání v okně „Sériový systém“ se změnilo. Uložit změny?");
        EXPECT_TRUE(Form1->isVisible());
        EXPECT_TRUE(Form2->isVisible());
    }
    QuestionAnswerer answerer("Zahodit");
    QTimer::singleShot(0, konec, &QPushButton::click);
    // A guard that goes with the test: a pending timer would end the event loop of a later test.
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, qApp, [] { QCoreApplication::exit(1); });
    guard.start(5000);
    EXPECT_EQ(QCoreApplication::exec(), 0);
    EXPECT_TRUE(quit);
    EXPECT_FALSE(Form1->isVisible());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_FALSE(Form6->isVisible());
}

}  // namespace
