// What every system window does beyond its own controls: undo and redo of its inputs, F9 and
// Ctrl+Enter for "Počítej", a file dropped onto it, the remembered places, the help window, and
// the chart's tooltip and ticks at every scale.
#include "app/HelpWindow.h"
#include "app/TForm1.h"
#include "app/startup.h"
#include "numbers/NumberRules.h"
#include "parallel/TForm3.h"
#include "parallel_series/TForm5.h"
#include "series/TForm2.h"
#include "series_parallel/TForm4.h"
#include "toolkit/AxisTicks.h"
#include "toolkit/EditHistory.h"
#include "toolkit/HelpPages.h"
#include "toolkit/LongToolTip.h"
#include "toolkit/RememberedPlaces.h"
#include "toolkit/StringGrid.h"
#include "toolkit/SystemFileMenu.h"
#include "toolkit/SystemWindowHabits.h"
#include "toolkit/TForm6.h"
#include "toolkit/TForm6Explore.h"
#include "toolkit/GuardedHandler.h"
#include "support/WorkedExamples.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QClipboard>
#include <QDir>
#include <QGraphicsTextItem>
#include <QHelpEvent>
#include <QLineEdit>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolTip>
#include <QUndoStack>
#include <QUrl>
#include <QValueAxis>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

namespace {

// Everything a window's inputs hold: the fields, the boxes, and each input grid's size,
// visibility and every cell within its size.
QStringList Inputs(QWidget* window, const SystemDescription& description)
{
    // The order follows the description, fields first, then boxes, then grids, so two lists made
    // with the same description can be compared entry by entry, and a failing comparison shows the
    // name of the control that differs.
    QStringList inputs;
    for (const QString& name : description.fields)
        inputs << name + "=" + window->findChild<QLineEdit*>(name)->text();
    for (const QString& name : description.checks)
        inputs << name + (window->findChild<QCheckBox*>(name)->isChecked() ? "=x" : "=-");
    for (const QString& name : description.grids) {
        // The size and visibility entry comes before the cells. A table that gained an empty row
        // therefore differs even though no text changed. Cells are read row by row, with the
        // column as the first argument of cell().
        const StringGrid* grid = window->findChild<StringGrid*>(name);
        // isHidden() asks about the grid itself. isVisible() would also be false while the window
        // around it is not shown, and several tests read the inputs of a window they never show.
        inputs << QString("%1 %2x%3 %4").arg(name).arg(grid->colCount()).arg(grid->rowCount()).arg(grid->isHidden() ? "hidden" : "shown");
        for (int row = 0; row < grid->rowCount(); ++row)
            for (int column = 0; column < grid->colCount(); ++column)
                inputs << grid->cell(column, row);
    }
    return inputs;
}

// Finds a command by the words a user reads. The '&' of the mnemonics is removed from the menu's
// texts before comparing, so callers pass "Vložit" for "&Vložit". Entries of submenus are not
// searched, the first match is returned, and nullptr means that there is none.
QAction* MenuAction(QWidget* window, const QString& menuTitle, const QString& text)
{
    for (QAction* top : window->findChild<QMenuBar*>()->actions())
        if (QString(top->text()).remove('&') == menuTitle)
            for (QAction* action : top->menu()->actions())
                if (QString(action->text()).remove('&') == text)
                    return action;
    return nullptr;
}

class Habits : public testing::Test {
protected:
    // Made once before the first test of the suite, because a press of the compute button brings
    // the chart window up and needs one to draw into.
    static void SetUpTestSuite() { WindowDriver::EnsureChartWindow(); }
};

// Each kind of edit is one step: undone, the inputs are exactly as before it; redone, exactly as
// it left them.
TEST_F(Habits, EveryKindOfEditIsOneStepThatUndoAndRedoTakeBackAndDoAgain)
{
    TForm2 window;
    WindowDriver driver(&window);
    Play(driver, WorkedExamples()[0].typing);
    EditHistory* history = EditHistory::Of(&window);
    ASSERT_NE(history, nullptr);
    // Closes whatever step the played typing left open. Without it the first edit below could join
    // that step, and undoing would go back past the state recorded as "before".
    history->commit();
    auto* tab2 = window.findChild<StringGrid*>("Tab2");
    // The edits build on one another, since each round ends redone: Button2 lays the table out
    // after "u" was set to 4, and Button4 works on the table that results. Changing the order
    // changes what the later edits start from.
    const struct {
        const char* name;
        std::function<void()> edit;
    } edits[] = {
        {"typing a field", [&] { driver.type("cas", "5"); }},
        {"ticking a box", [&] { driver.tick("VolbaIntenzit", true); }},
        {"typing a cell", [&] { driver.typeCell("Tab2", 1, 1, "0,7"); }},
        {"pasting a block", [&] {
             // The paste starts at the current cell, so 1 lands in column 1, row 1, and the block
             // runs right and down from there.
             tab2->setCurrentIndex(tab2->gridModel()->index(1, 1));
             tab2->pasteText("1\t2\t3\n4\t5\t6\n7\t8\t9");  // the third row is past the table
         }},
        {"Delete", [&] {
             tab2->selectAll();
             tab2->clearSelectedCells();
         }},
        {"typing the number of states", [&] { driver.type("u", "4"); }},
        {"a layout that lays the table out anew", [&] { driver.press("Button2"); }},
        {"clearing the intensities", [&] { driver.press("Button4"); }},
    };
    for (const auto& example : edits) {
        SCOPED_TRACE(example.name);
        const QStringList before = Inputs(&window, SeriesDescription());
        const int steps = history->stack()->index();
        example.edit();
        history->commit();
        const QStringList after = Inputs(&window, SeriesDescription());
        // An edit that changes nothing would let the undo and redo comparisons pass without
        // proving anything, so the test stops here in that case.
        ASSERT_NE(before, after);
        // The index is the position in the undo stack. From 3 an edit must lead to 4, the undo
        // goes back to 3 and the redo to 4 again, which is where the next edit starts.
        EXPECT_EQ(history->stack()->index(), steps + 1);
        history->undo();
        EXPECT_EQ(Inputs(&window, SeriesDescription()), before);
        history->redo();
        EXPECT_EQ(Inputs(&window, SeriesDescription()), after);
    }
}

// "Počítej" in the series window leaves the inputs as they are: no step.
TEST_F(Habits, APressThatRewritesNoInputIsNoStep)
{
    TForm2 window;
    WindowDriver driver(&window);
    Play(driver, WorkedExamples()[0].typing);
    EditHistory* history = EditHistory::Of(&window);
    history->commit();
    const int steps = history->stack()->index();
    driver.press("Button3");
    history->commit();
    // Shows that the press really computed. Otherwise an unchanged index could just as well mean
    // that a check had turned the press down.
    EXPECT_TRUE(driver.visible("Rn"));
    EXPECT_EQ(history->stack()->index(), steps);
}

// Typed key by key, a field is one step; Ctrl+Z in it takes back the window's step, not a letter.
TEST_F(Habits, TypingOnInAFieldIsOneStepAndCtrlZInTheFieldUndoesIt)
{
    TForm2 window;
    window.show();
    // Key events reach the focused field, and shortcuts fire, only in the active window, so the
    // test waits for activation and not merely for the window to appear.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    auto* field = window.findChild<QLineEdit*>("cas");
    field->setFocus();
    QTest::keyClicks(field, "12,5");
    // Lets the events that the typing left queued run before the steps are counted.
    QCoreApplication::processEvents();
    // Four keys, one step: count() is the number of steps on the stack, which the example's typing
    // cannot have raised because this window starts without it.
    EXPECT_EQ(EditHistory::Of(&window)->stack()->count(), 1);
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "");
    QTest::keyClick(field, Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(field->text(), "12,5");
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);  // nothing more to redo
    EXPECT_EQ(field->text(), "12,5");
}

TEST_F(Habits, TheEditMenuHoldsUndoRedoAndTheClipboard)
{
    // Runs for the window of each worked example, so a system window whose menu is built
    // differently fails under its own name.
    for (const Example& example : WorkedExamples()) {
        SCOPED_TRACE(example.name);
        std::unique_ptr<QWidget> window(example.make());
        QMenu* menu = nullptr;
        // Compares the raw text, '&' included, unlike MenuAction, because the mnemonics are part
        // of what is tested here.
        for (QAction* top : window->findChild<QMenuBar*>()->actions())
            if (top->text() == "Ú&pravy")
                menu = top->menu();
        ASSERT_NE(menu, nullptr);
        QStringList texts;
        // Separators are written as "—", so the expected list fixes the grouping of the commands
        // as well as their order.
        for (QAction* action : menu->actions())
            texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
        EXPECT_EQ(texts, QStringList({"&Zpět", "Z&novu", "—", "&Kopírovat", "&Vložit", "V&ymazat", "—", "Vy&brat vše"}));
        EXPECT_EQ(menu->actions()[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        // The order of the list matters: QAction treats the first key sequence as the primary one,
        // the one shortcut() returns, and the others as alternatives.
        EXPECT_EQ(menu->actions()[1]->shortcuts(),
                  QList<QKeySequence>({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)}));
        // The menu is not opened here. Emitting the signal by hand runs what is connected to it,
        // so the enabled states are read as they stand while the menu is open, and aboutToHide
        // ends that state again.
        emit menu->aboutToShow();
        EXPECT_FALSE(menu->actions()[0]->isEnabled());  // nothing done yet
        EXPECT_FALSE(menu->actions()[1]->isEnabled());
        emit menu->aboutToHide();
    }
}

// The menu's commands work on the control with the focus, as its keys do.
TEST_F(Habits, TheEditMenuPastesAndClearsWhereTheFocusIs)
{
    TForm2 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    WindowDriver driver(&window);
    Play(driver, WorkedExamples()[0].typing);
    // Ends the step of the played typing, so that the first "Zpět" takes back the paste alone and
    // the example's values remain.
    EditHistory::Of(&window)->commit();
    auto* tab2 = window.findChild<StringGrid*>("Tab2");
    tab2->setFocus();
    tab2->setCurrentIndex(tab2->gridModel()->index(1, 1));
    QGuiApplication::clipboard()->setText("0,9\t0,8");
    MenuAction(&window, "Úpravy", "Vložit")->trigger();
    // mid(1, 2) skips column 0 and takes columns 1 and 2, the two cells the tab in the clipboard
    // text separates. The undo below must bring back 0,1 and 0,2, the values the example typed
    // there.
    EXPECT_EQ(driver.row("Tab2", 1).mid(1, 2), QStringList({"0,9", "0,8"}));
    MenuAction(&window, "Úpravy", "Zpět")->trigger();
    EXPECT_EQ(driver.row("Tab2", 1).mid(1, 2), QStringList({"0,1", "0,2"}));
    // With the focus moved from the table to a field, the same menu commands must now work on the
    // field: its "2" is cleared as a whole and comes back with a single undo.
    auto* field = window.findChild<QLineEdit*>("cas");
    field->setFocus();
    MenuAction(&window, "Úpravy", "Vymazat")->trigger();
    EXPECT_EQ(field->text(), "");
    MenuAction(&window, "Úpravy", "Zpět")->trigger();
    EXPECT_EQ(field->text(), "2");
}

// F9 and Ctrl+Enter are the compute button's click, in every window, and its tooltip names them.
TEST_F(Habits, TheComputeKeysRunTheComputeButtonsHandler)
{
    for (const Example& example : WorkedExamples()) {
        SCOPED_TRACE(example.name);
        std::unique_ptr<QWidget> window(example.make());
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        WindowDriver driver(window.get());
        Play(driver, example.typing);
        auto* button = window->findChild<QPushButton*>(example.description().computeButton);
        EXPECT_EQ(button->toolTip(), "Spočítá výsledky (F9 nebo Ctrl+Enter)");
        // Counting the button's own clicked signal proves that the keys go through the button, and
        // do not merely reach the same result by another way.
        QSignalSpy clicks(button, &QPushButton::clicked);
        // Puts the focus on a known field, so that the check after the press can tell whether it
        // returned there.
        window->findChild<QLineEdit*>(example.description().fields.first())->setFocus();
        MessageCatcher catcher;
        QTest::keyClick(window.get(), Qt::Key_F9);
        EXPECT_EQ(clicks.count(), 1);
        EXPECT_TRUE(driver.visible("Rn"));
        // Any message caught here would mean that the example's inputs failed a check. The texts
        // are printed to show which one.
        EXPECT_TRUE(catcher.texts().isEmpty()) << catcher.texts().join("|").toStdString();
        // The focus goes back where it was.
        EXPECT_EQ(window->focusWidget(), window->findChild<QLineEdit*>(example.description().fields.first()));
        // The press brought the chart window up; back in the system window, the other keys.
        using Press = std::pair<Qt::Key, Qt::KeyboardModifiers>;
        // Return and the keypad's Enter are different keys in Qt, and the latter arrives with
        // KeypadModifier as well, so a shortcut for one does not cover the other.
        for (const auto& [key, modifiers] : {Press{Qt::Key_Return, Qt::ControlModifier},
                                             Press{Qt::Key_Enter, Qt::ControlModifier | Qt::KeypadModifier}}) {
            window->activateWindow();
            ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
            QTest::keyClick(window.get(), key, modifiers);
        }
        // One click from F9 and one from each of the two keys of the loop: 1 + 2 = 3.
        EXPECT_EQ(clicks.count(), 3);
    }
}

// A cell still being typed counts, as it does when the button is clicked.
TEST_F(Habits, F9CommitsTheCellBeingTyped)
{
    TForm2 window;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    WindowDriver driver(&window);
    Play(driver, WorkedExamples()[0].typing);
    auto* tab2 = window.findChild<StringGrid*>("Tab2");
    tab2->setFocus();
    tab2->setCurrentIndex(tab2->gridModel()->index(1, 1));
    // The first key goes to the table and opens the editor, which then has the focus. The
    // remaining keys are therefore sent to the focused widget, making "0,4" together.
    QTest::keyClick(tab2, Qt::Key_0);  // opens the cell's editor
    QTest::keyClicks(QApplication::focusWidget(), ",4");
    // The cell must still hold the example's value while the editor is open. Only then does the
    // 0,4 read after F9 prove that the key committed the text.
    ASSERT_EQ(tab2->cell(1, 1), "0,1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F9);
    EXPECT_EQ(tab2->cell(1, 1), "0,4");
    EXPECT_TRUE(driver.visible("Rn"));
}

// A saved system dropped onto a window opens as "Otevřít zadání…" opens it.
TEST_F(Habits, ASavedSystemDroppedOntoAWindowOpens)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("series.velmora.json");
    TForm2 typed;
    WindowDriver driver(&typed);
    Play(driver, WorkedExamples()[0].typing);
    ASSERT_TRUE(SaveSystemFile(&typed, SeriesDescription(), path));

    QMimeData other;
    other.setUrls({QUrl::fromLocalFile(dir.filePath("notes.txt"))});
    // An empty string is the answer for a drop that does not name exactly one saved system. The
    // case below refuses two files even though each would open by itself.
    EXPECT_EQ(DroppedSystemPath(&other), "");
    QMimeData two;
    two.setUrls({QUrl::fromLocalFile(path), QUrl::fromLocalFile(path)});
    EXPECT_EQ(DroppedSystemPath(&two), "");

    TForm2 window;
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path)});
    // The enter event has to come first and be accepted: QApplication delivers a drop to the
    // widget that accepted the drag. The data must outlive both events, as they hold a pointer to
    // it.
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&window, &drop);
    // The window started without any typing, so equal inputs can come only from the dropped file.
    // The comparison covers fields, boxes and grids with their sizes.
    EXPECT_EQ(Inputs(&window, SeriesDescription()), Inputs(&typed, SeriesDescription()));
}

// ---- remembered places ------------------------------------------------------------------------

class Places : public testing::Test {
protected:
    // The places are turned on for these tests alone and off again afterwards, so windows built by
    // other tests neither find a remembered size nor a list of files.
    void SetUp() override { RememberedPlaces::Enable(true); }
    void TearDown() override
    {
        // The list is emptied while the places are still on, so that the recent files of one test
        // do not reach the next.
        RememberedPlaces::ForgetAllRecentFiles();
        RememberedPlaces::Enable(false);
    }
};

// The list holds at most eight files, newest first. After f1 to f10 it is f10 down to f3, with f1
// and f2 dropped. Adding f4 again moves it to the top without a second entry, so f3 stays: 4, 10,
// 9, 8, 7, 6, 5, 3.
TEST_F(Places, AreWrittenToTheConfigurationFolderAndReadBack)
{
    QTemporaryDir dir;
    for (int file = 1; file <= 10; ++file)
        RememberedPlaces::AddRecentFile(dir.filePath(QString("f%1.velmora.json").arg(file)));
    RememberedPlaces::AddRecentFile(dir.filePath("f4.velmora.json"));  // again: to the top
    QStringList expected{dir.filePath("f4.velmora.json")};
    for (int file : {10, 9, 8, 7, 6, 5, 3})
        expected << dir.filePath(QString("f%1.velmora.json").arg(file));
    EXPECT_EQ(RememberedPlaces::RecentFiles(), expected);
    // Folders are kept per purpose: what was opened last sets "open" and leaves "save" empty.
    RememberedPlaces::KeepFolderOf("open", dir.filePath("f1.velmora.json"));
    EXPECT_EQ(RememberedPlaces::LastFolder("open"), QDir(dir.path()).absolutePath());
    EXPECT_EQ(RememberedPlaces::LastFolder("save"), "");

    // Another reader of the same configuration finds them, in the test's own folder.
    const QSettings reader("velmora", "velmora");
    // Checks that the settings lie below the configuration folder the environment names, so that
    // running the tests does not write elsewhere.
    EXPECT_TRUE(reader.fileName().startsWith(qEnvironmentVariable("XDG_CONFIG_HOME"))) << reader.fileName().toStdString();
    EXPECT_EQ(reader.value("recentFiles").toStringList(), expected);
    EXPECT_EQ(reader.value("folders/open").toString(), QDir(dir.path()).absolutePath());

    RememberedPlaces::Enable(false);
    EXPECT_TRUE(RememberedPlaces::RecentFiles().isEmpty());  // the windows built by a test see none
    // Turned on again so that TearDown finds the places as SetUp left them.
    RememberedPlaces::Enable(true);
}

TEST_F(Places, AWindowTakesBackItsSizeButAFreshWindowHoldsWhatItAlwaysHolds)
{
    // The baseline is built with the places off, so nothing remembered can have entered it. The
    // lambda turns them on again before it returns, ready for the window that is to be remembered.
    const QStringList freshInputs = [] {
        RememberedPlaces::Enable(false);
        TForm2 fresh;
        RememberedPlaces::Enable(true);
        return Inputs(&fresh, SeriesDescription());
    }();
    {
        TForm2 window;
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
        WindowDriver driver(&window);
        Play(driver, WorkedExamples()[0].typing);
        window.resize(640, 480);
        // Hiding is what stores the size, so it has to come after the resize and before the window
        // is destroyed.
        window.hide();  // kept as it is hidden
    }
    TForm2 again;
    // Read before the window is shown: the typed example of the first window must not come back,
    // while the size below must.
    EXPECT_EQ(Inputs(&again, SeriesDescription()), freshInputs);
    again.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&again));
    EXPECT_EQ(again.size(), QSize(640, 480));
    again.hide();
}

TEST_F(Places, TheRecentFilesMenuOpensAFileAndDropsOneThatHasGone)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("series.velmora.json");
    TForm2 typed;
    {
        WindowDriver driver(&typed);
        Play(driver, WorkedExamples()[0].typing);
    }
    ASSERT_TRUE(SaveSystemFile(&typed, SeriesDescription(), path));
    const QString gone = dir.filePath("gone.velmora.json");
    // The file that does not exist is added first and so ends up below the other: entry 0 is the
    // saved system and entry 1 the missing one.
    RememberedPlaces::AddRecentFile(gone);
    RememberedPlaces::AddRecentFile(path);

    TForm2 window;
    auto* recent = window.findChild<QMenu*>("RecentMenu");
    ASSERT_NE(recent, nullptr);
    // The menu takes its entries as it is about to open, so the signal is emitted by hand. Two
    // files, a separator and the command that empties the list make four entries.
    emit recent->aboutToShow();
    QStringList texts;
    for (QAction* action : recent->actions())
        texts << (action->isSeparator() ? QStringLiteral("—") : action->text());
    ASSERT_EQ(texts.size(), 4);
    // The leading "&1 " makes the digit the entry's mnemonic. The middle of the text is left open,
    // because it depends on the temporary folder.
    EXPECT_TRUE(texts[0].startsWith("&1 ") && texts[0].endsWith("series.velmora.json")) << texts[0].toStdString();
    EXPECT_EQ(texts.mid(2), QStringList({"—", "&Vyprázdnit seznam"}));
    recent->actions()[0]->trigger();
    EXPECT_EQ(Inputs(&window, SeriesDescription()), Inputs(&typed, SeriesDescription()));

    MessageCatcher catcher;
    // Choosing the missing file tells the user once and takes the entry out of the list, and the
    // file that opened keeps its place.
    recent->actions()[1]->trigger();
    EXPECT_EQ(catcher.texts(), QStringList({QString("Soubor %1 už neexistuje, byl odebrán ze seznamu nedávných souborů.")
                                                .arg(QDir::toNativeSeparators(gone))}));
    EXPECT_EQ(RememberedPlaces::RecentFiles(), QStringList({path}));
}

// ---- help ------------------------------------------------------------------------------------

class HelpWindowTest : public testing::Test {
protected:
    // The windows are created as the program creates them at start-up, once for the suite, since
    // F1 is tested in the real forms. The condition avoids a second set when they exist already.
    static void SetUpTestSuite()
    {
        if (!Form1)
            createForms();
    }
    static void TearDownTestSuite()
    {
        destroyForms();
        // Must follow the suite: the separator is shared by the whole process, and other tests
        // type numbers such as "0,7", which need the comma.
        SetDecimalSeparator(QLatin1Char(','));  // start-up took the machine's
    }
};

TEST_F(HelpWindowTest, F1InEveryWindowOpensItsOwnPage)
{
    // Pairs each form with its page and with the title the page itself must carry, so a page
    // opened for the wrong window fails on both.
    const struct {
        QWidget* window;
        const char* page;
        const char* title;
    } windows[] = {
        {reinterpret_cast<QWidget*>(Form1), "main.html", "Hlavní okno"},
        {reinterpret_cast<QWidget*>(Form2), "series.html", "Sériový systém"},
        {reinterpret_cast<QWidget*>(Form3), "parallel.html", "Paralelní systém"},
        {reinterpret_cast<QWidget*>(Form4), "series-parallel.html", "Sériově - paralelní systém"},
        {reinterpret_cast<QWidget*>(Form5), "parallel-series.html", "Paralelně - sériový systém"},
        {reinterpret_cast<QWidget*>(Form6), "chart.html", "Okno grafů"},
    };
    for (const auto& each : windows) {
        SCOPED_TRACE(each.page);
        each.window->show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(each.window));
        QTest::keyClick(each.window, Qt::Key_F1);
        ASSERT_TRUE(Help()->isVisible());
        EXPECT_EQ(Help()->browser()->source(), HelpWindow::PageUrl(each.page));
        EXPECT_EQ(Help()->browser()->documentTitle(), each.title);
        // One help window serves all the forms. It is hidden before the next round, so that being
        // visible there proves the next F1 opened it.
        Help()->hide();
        each.window->hide();
    }
}

// Every link of every page leads to a page of the help (and to a place on it), every picture is
// there.
TEST_F(HelpWindowTest, EveryLinkResolvesAndEveryPictureIsDrawn)
{
    const QStringList pages = HelpWindow::Pages();
    // Keeps the loops below from passing on an empty or nearly empty list of pages. The count of
    // links at the end serves the same purpose.
    ASSERT_GE(pages.size(), 10);
    HelpBrowser browser;
    int links = 0;
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        browser.setSource(HelpWindow::PageUrl(page));
        EXPECT_FALSE(browser.documentTitle().isEmpty());
        for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                // Links and pictures are properties of a fragment's character format in a
                // QTextDocument, so walking the fragments of each block finds both.
                const QTextCharFormat format = fragment.fragment().charFormat();
                if (format.isAnchor() && !format.anchorHref().isEmpty()) {
                    ++links;
                    // Resolving against the current page turns a bare "#place" into that page with
                    // a fragment, so links within a page pass through the same checks as links to
                    // another one.
                    const QUrl target = browser.source().resolved(QUrl(format.anchorHref()));
                    const QString file = target.fileName();
                    ASSERT_TRUE(pages.contains(file)) << format.anchorHref().toStdString();
                    if (target.hasFragment()) {
                        // A second browser loads the target, which leaves the document being
                        // walked untouched. toHtml() writes the places of a page as name="…", and
                        // that is what is searched for.
                        QTextBrowser other;
                        other.setSource(target);
                        EXPECT_TRUE(other.toHtml().contains("name=\"" + target.fragment() + "\""))
                            << format.anchorHref().toStdString();
                    }
                }
                if (format.isImageFormat()) {
                    // Loads the picture the way the browser does when it draws the page, so a
                    // wrong name or an unreadable file gives a null image here.
                    const QImage image = browser.loadResource(QTextDocument::ImageResource,
                                                              QUrl(format.toImageFormat().name())).value<QImage>();
                    EXPECT_FALSE(image.isNull()) << format.toImageFormat().name().toStdString();
                }
            }
    }
    EXPECT_GT(links, 40);
    // Every page is reached from the contents or from a page it leads to.
    browser.setSource(HelpWindow::PageUrl("index.html"));
    // The searched text has no closing quote after the page name, so a link to a place on the page
    // counts too. The two pages named in the condition need no link on the contents page.
    for (const QString& page : pages)
        if (page != "index.html" && page != "keys.html" && page != "commandline.html")
            EXPECT_TRUE(browser.toHtml().contains("href=\"" + page)) << page.toStdString();
}

TEST_F(HelpWindowTest, TheMessagesPageNamesEveryMessageOfTheChecks)
{
    HelpBrowser browser;
    browser.setSource(HelpWindow::PageUrl("messages.html"));
    const QString text = browser.toPlainText();
    // The messages are compared word for word with the page's plain text, so rewording one in the
    // program means changing it here and on the page, including the number 1000000.
    for (const char* message : {"Počet prvků vyplněn nesprávně, musí být zadáno kladné číslo!",
                                "Nejdříve nastavte intenzity přechodu stejných prvků!",
                                "Musí být vybrán typ systému! Nastavte počet prvků v podsystému.",
                                "Rozsah časové osy je příliš velký! Graf může mít nejvýše 1000000 bodů.",
                                "Kritický čas nebyl nalezen, povolené riziko nebylo dosaženo!"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(message))) << message;
}

TEST_F(HelpWindowTest, AboutNamesTheVersionTheLicenceAndTheLibraries)
{
    const QString about = AboutText();
    EXPECT_TRUE(about.contains("Velmora 1.0"));
    EXPECT_TRUE(about.contains("MIT"));
    // qVersion() is the version of the Qt library in use at run time, so the text must be put
    // together from it and not hold a fixed number.
    EXPECT_TRUE(about.contains(QString("Qt %1").arg(qVersion())));
    EXPECT_NE(MenuAction(reinterpret_cast<QWidget*>(Form2), "Nápověda", "O programu"), nullptr);
    QAction* page = MenuAction(reinterpret_cast<QWidget*>(Form2), "Nápověda", "Nápověda k tomuto oknu");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->shortcut(), QKeySequence(Qt::Key_F1));
}

// ---- charts and tooltips ---------------------------------------------------------------------

// The labels the chart draws on each axis, with their rectangles in the scene.
struct Labels {
    QList<QGraphicsTextItem*> bottom, left;
};

// Sorts the chart's text items by where they lie, as the scene does not tell labels from titles. A
// title close to the axis is therefore counted too, as the "t" below the plot is.
Labels AxisLabels(QChartView* view)
{
    Labels labels;
    const QRectF plot = view->chart()->plotArea();
    for (QGraphicsItem* item : view->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (!text || !text->isVisible() || text->toPlainText().isEmpty())
            continue;
        const QRectF at = text->sceneBoundingRect();
        // Accepts what starts at the plot's lower edge, with one pixel of tolerance, and ends
        // within two and a half text heights. With the edge at 500 and texts 20 high, that means a
        // top from 499 and a bottom below 550.
        if (at.top() >= plot.bottom() - 1 && at.bottom() < plot.bottom() + 2.5 * at.height())
            labels.bottom << text;
        else if (at.right() <= plot.left() + 1 && at.left() > plot.left() - 200 && at.height() < 2 * at.width() + 40)
            labels.left << text;
    }
    return labels;
}

TEST(ChartScales, LabelsAreNeverCutAndKeepTheirLeastDistance)
{
    TForm6 window;
    // The curves are handed over to the window in Form6, so it points at this test's window while
    // the test draws and is put back at the end for the tests that share the other one.
    TForm6* const shared = Form6;
    Form6 = &window;
    window.resize(1000, 700);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    for (const double range : {1e-3, 1.0, 1e6}) {
        SCOPED_TRACE(range);
        RunGuarded([&] {
            window.ClearCurves();
            for (int i = 0; i < 400; ++i) {
                // Time is scaled by the range, so the curves have the same shape at each scale and
                // only the time axis differs. The last point lies just short of the end: 997500
                // for a range of 1e6, where the axis must still be labelled up to 1E+06.
                const double t = range * i / 400;
                window.AddPoint(1, t, std::exp(-3 * t / range));
                window.AddPoint(2, t, 0.9 * std::exp(-2 * t / range));
                window.AddPoint(3, t, 1 - std::exp(-3 * t / range));
            }
        });
        QTest::qWait(50);  // the charts lay their labels out
        for (QChartView* view : {window.Chart1, window.Chart2, window.Chart3}) {
            SCOPED_TRACE(view->objectName().toStdString());
            const Labels labels = AxisLabels(view);
            const QRectF plot = view->chart()->plotArea();
            QStringList bottomTexts;
            // The list holds the title "t" besides the tick labels, so its size less one is the
            // number of ticks. With six ticks the list has seven entries, and each label may take
            // a sixth of the plot's width.
            for (QGraphicsTextItem* label : labels.bottom) {
                bottomTexts << label->toPlainText();
                // Qt Charts shortens a label that lacks room and ends it in dots, so both
                // spellings of an ellipsis count as a cut label.
                EXPECT_FALSE(label->toPlainText().contains("...") || label->toPlainText().contains("…"));
                // The room the chart gives a label: the axis' length over its number of labels.
                EXPECT_LE(label->boundingRect().width(), plot.width() / (labels.bottom.size() - 1));
            }
            // The time axis labels at least 1 apart: a span up to 1 shows 0 and 1, a long one four
            // ticks and more (each with the title "t").
            if (range <= 1)
                EXPECT_TRUE(bottomTexts.contains("0") && bottomTexts.contains("1") && labels.bottom.size() == 3)
                    << bottomTexts.join(" | ").toStdString();
            else
                EXPECT_GE(labels.bottom.size(), 5) << bottomTexts.join(" | ").toStdString();
            for (QGraphicsTextItem* label : labels.left)
                EXPECT_FALSE(label->toPlainText().contains("...") || label->toPlainText().contains("…"));
            EXPECT_GE(labels.left.size(), 5);
            if (range == 1e6)
                EXPECT_TRUE(bottomTexts.contains("1E+06")) << bottomTexts.join(" | ").toStdString();
        }
    }
    Form6 = shared;
}

TEST(ChartScales, TicksTableOfSpansAndRooms)
{
    const QLocale czech(QLocale::Czech, QLocale::Czechia);
    // A fixed width per character makes the expected intervals independent of the machine's fonts.
    const auto characters = [](const QString& label) { return 8.0 * label.size(); };  // 8 px a character
    // The length of the axis decides between the third and fourth rows: over 250 px, eleven ticks
    // leave 22.7 px each and six leave 41.7, so the interval becomes 2, while over 900 px eleven
    // ticks have 81.8 px each and 1 is enough.
    const struct {
        double low, high, least, length;
        double interval;
        const char* format;
    } cases[] = {
        {0, 1e6, 0, 400, 2e5, "%.2g"},      // "2E+05" … "1E+06"
        {0, 0.3, 1, 400, 1, "%.0f"},        // the least interval 1 leaves two ticks: 0 and 1
        {0, 10, 1, 250, 2, "%.0f"},         // eleven ticks would not fit "10"
        {0, 10, 1, 900, 1, "%.0f"},
        {0, 1e-3, 0, 400, 2e-4, "%.4f"},
        {0.2, 1, 0.1, 400, 0.1, "%.1f"},
    };
    for (const auto& example : cases) {
        SCOPED_TRACE(example.high);
        const AxisTicks ticks = ChooseTicks(example.low, example.high, example.least, example.length, characters, czech);
        EXPECT_DOUBLE_EQ(ticks.interval, example.interval);
        EXPECT_EQ(ticks.format, example.format);
        EXPECT_GE(ticks.interval, example.least);
        // Counts the intervals rounded up, plus the tick at the start. The small subtraction keeps
        // a rounding error in the quotient from adding a tick: 0.2 to 1 at 0.1 is eight intervals
        // and nine ticks.
        const int count = int(std::lround(std::ceil((example.high - example.low) / ticks.interval - 1e-9))) + 1;
        // Four ticks are asked for only where the least interval allows three steps. The span 0.3
        // with a least of 1 is exempt, whereas a least of 0 makes the quotient infinite and so
        // demands them.
        if ((example.high - example.low) / example.least >= 3)
            EXPECT_GE(count, 4);
        for (int tick = 0; tick < count; ++tick)
            EXPECT_LE(characters(TickLabel(example.low + tick * ticks.interval, ticks.format, czech)) + 2 * kLabelPadding,
                      example.length / count);
    }
    // The locale decides the spelling: an upper-case exponent here, a decimal comma below.
    EXPECT_EQ(TickLabel(1e6, "%.2g", czech), "1E+06");
    EXPECT_EQ(TickLabel(0.25, "%.2f", czech), "0,25");
}

// A formula of a thousand factors: its tooltip ends in "…" within the screen, and "Kopírovat"
// copies it whole.
TEST(LongToolTips, AreCutToTheScreenAndTheCellCopiesWhole)
{
    // The numbers run from 1000 to 1999, so each factor has 20 characters and the formula 20000,
    // far more than a tooltip can show on a screen.
    QString formula;
    for (int factor = 0; factor < 1000; ++factor)
        formula += QString("[1-exp(-0,%1*t)]^2").arg(1000 + factor);
    StringGrid grid(nullptr, "Rn", 3, 2, 0, false);
    grid.setCell(1, 1, formula);
    grid.resize(500, 200);
    grid.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&grid));
    const QPoint at = grid.visualRect(grid.gridModel()->index(1, 1)).center();
    // The event goes to the viewport, which is where an item view receives its tooltip events. It
    // needs the position twice, in the viewport's coordinates to find the cell and in global ones
    // to place the tip.
    QHelpEvent help(QEvent::ToolTip, at, grid.viewport()->mapToGlobal(at));
    QCoreApplication::sendEvent(grid.viewport(), &help);
    ASSERT_TRUE(QToolTip::isVisible());
    const QString shown = QToolTip::text();
    EXPECT_TRUE(shown.endsWith("…"));
    // Forty characters are the first two factors: the tooltip must start as the formula does and
    // be shortened at its end.
    EXPECT_TRUE(formula.startsWith(shown.left(40)));
    const QRect screen = grid.screen()->availableGeometry();
    QWidget* tip = nullptr;
    // QToolTip gives no access to its widget, so the tip is looked up among the top-level windows
    // by the name of Qt's internal class.
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (widget->inherits("QTipLabel") && widget->isVisible())
            tip = widget;
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(screen.contains(tip->frameGeometry())) << tip->frameGeometry().height() << " > " << screen.height();
    QToolTip::hideText();
    // Copying takes the current cell's own text, so the clipboard must hold all 20000 characters
    // although the tooltip showed a part.
    grid.setCurrentIndex(grid.gridModel()->index(1, 1));
    grid.copySelection();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), formula);
    // A short text is left as it is.
    EXPECT_EQ(TextThatFits("t = 0,3", QFontMetricsF(QToolTip::font()), QSize(800, 600)), "t = 0,3");
}

}  // namespace
