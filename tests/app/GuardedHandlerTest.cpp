/*
 * Checks how failures and refusals inside a button handler reach the user as message boxes. A
 * MessageCatcher records the boxes, so the tests can compare their text, title and critical flag.
 * RunGuarded runs a handler as a lambda, and locals captured by reference show how far it got
 * before it was ended.
 */
#include "engine/Refusal.h"
#include "toolkit/GuardedHandler.h"
#include "toolkit/Messages.h"
#include "toolkit/WidgetSystemIO.h"
#include "numbers/Errors.h"
#include "numbers/NumberRules.h"
#include "support/MessageCatcher.h"
#include "support/QtPrinters.h"

#include <QApplication>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

TEST(Messages, ShowMessageIsAPlainBoxTheErrorBoxIsCriticalWithAFullStop)
{
    MessageCatcher catcher;
    ShowMessage("Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!");
    ShowErrorBox("Floating point division by zero");
    ShowErrorBox("Already ends.");
    // ASSERT, not EXPECT: a wrong count ends the test here, before the indexing below could run
    // past the list.
    ASSERT_EQ(catcher.boxes().size(), 3);
    EXPECT_EQ(catcher.boxes()[0].text, "Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!");
    EXPECT_FALSE(catcher.boxes()[0].critical);
    EXPECT_EQ(catcher.boxes()[0].title, "velmora");
    // The full stop is added by ShowErrorBox; the third text already ends with one and gets no
    // second.
    EXPECT_EQ(catcher.boxes()[1].text, "Floating point division by zero.");
    EXPECT_TRUE(catcher.boxes()[1].critical);
    EXPECT_EQ(catcher.boxes()[2].text, "Already ends.");
}

TEST(RunGuarded, EndsTheHandlerAtAFailureAndKeepsWhatItWrote)
{
    const struct {
        std::function<void()> failure;
        QString box;
    } cases[] = {
        {[] { StrToInt("2,5"); }, "'2,5' is not a valid integer value."},
        {[] { StrToFloat(""); }, "'' is not a valid floating point value."},
        // A NUL typed into a field is part of the text the box repeats, and so is what follows it.
        {[] { StrToInt(QString("3") + QChar(0)); }, QString("'3") + QChar(0) + "' is not a valid integer value."},
        {[] { StrToFloat(QString("1") + QChar(0) + "2"); },
         QString("'1") + QChar(0) + "2' is not a valid floating point value."},
        {[] { Divide(1, 0); }, "Floating point division by zero."},
        {[] { Ln(-1); }, "Invalid floating point operation."},
        {[] { Store(Exp(1000)); }, "Floating point overflow."},
    };
    for (const auto& c : cases) {
        // A fresh catcher for each case, so the count of one below covers this failure alone.
        MessageCatcher catcher;
        QStringList written;
        RunGuarded([&] {
            written << "before";
            c.failure();
            written << "after";
        });
        // "before" survives because what a handler did ahead of the failure is not rolled back;
        // "after" is never reached.
        EXPECT_EQ(written, QStringList{"before"});
        ASSERT_EQ(catcher.boxes().size(), 1);
        EXPECT_EQ(catcher.boxes()[0].text, c.box);
        EXPECT_TRUE(catcher.boxes()[0].critical);
    }
    // Null means that no override cursor is left set once the failed handlers have ended.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

TEST(RunGuarded, ARefusalShowsOnlyItsMessage)
{
    MessageCatcher catcher;
    bool ranOn = false;
    QWidget window;
    WidgetSystemIO io(&window);
    RunGuarded([&] {
        // Refuse must leave the lambda itself, otherwise ranOn would become true.
        Refuse(io, "Nejdříve nastavte intenzity přechodu stejných prvků!");
        ranOn = true;
    });
    EXPECT_FALSE(ranOn);
    EXPECT_EQ(catcher.texts(), QStringList{"Nejdříve nastavte intenzity přechodu stejných prvků!"});
    EXPECT_FALSE(catcher.boxes()[0].critical);
}

}  // namespace
