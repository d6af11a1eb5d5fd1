// English beside Czech: every window shown in English and back, with what the user typed and the
// results untouched; the language a start begins with and the one the menu remembers.
#include "app/HelpWindow.h"
#include "app/TForm1.h"
#include "app/startup.h"
#include "engine/Language.h"
#include "engine/ResultGrids.h"
#include "engine/ResultTables.h"
#include "numbers/NumberRules.h"
#include "parallel/TForm3.h"
#include "parallel_series/TForm5.h"
#include "series/TForm2.h"
#include "series_parallel/TForm4.h"
#include "toolkit/LanguageMenu.h"
#include "toolkit/RememberedPlaces.h"
#include "toolkit/StringGrid.h"
#include "toolkit/TForm6.h"
#include "toolkit/WidgetSystemIO.h"
#include "support/MessageCatcher.h"
#include "support/QtPrinters.h"
#include "support/WindowDriver.h"
#include "support/WorkedExamples.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The Czech captions, headings and grid labels of the windows, as the program must show them in
// Czech; none of them may be left in a window shown in English.
const QStringList kCzechTexts = {
    "Sériový systém", "Paralelní systém", "Sériově - paralelní systém", "Paralelně - sériový systém",
    "Paralelně - sériový systém systém", "Konec", "Zadejte parametry systému", "Počet prvků",
    "Počet druhů prvků", "Počet stavů", "Čas", "Kritický stav", "Povolené riziko", "Doba provozu",
    "Zadat intenzity ve tvaru a^(u-b)", "Zadat počet a intenzitu přechodu stejných prvků ", "Vymaž intenzity",
    "Zadejte parametry pro vykreslení", "Rozsah časové osy", "Stav systému", "Stav systému ", "Počítej",
    "Spolehlivostní funkce", "Limitní spolehlivostní funkce", "Střední doba setrvání prvku v jednotlivých stavech",
    "Střední doba setrvání systému v jednotlivých stavech", "Kritický čas", "Funkce rizika", "Zpět",
    "Počet řad", "Počet prvků v řadě", "Počet druhů řad", "Malý počet prvků v podsystémech",
    "Velký počet prvků v podsystémech", "Zadat parametry jednotlivých řad", "Zadat parametry jednotlivých podsystémů",
    "Zadat intenzity přechodu", "Počet podsystémů", "Počet prvků v podsystému", "Počet druhů podsystémů",
    "Druh řady", "Počet řad daného druhu", "Počet druhů prvků v řadě", "Druh podsystému",
    "Počet podsystémů daného druhu", "Počet druhů prvků v podsystému", "Stav", "Čas t", "pro čas t", "pro čas t=",
    "Soubor", "Otevřít zadání…", "Uložit zadání…", "Exportovat výsledky…", "Zavřít", "Nápověda", "Jazyk",
    "Funkce spolehlivosti", "Vícestavová funkce spolehlivosti",
};

// A Czech letter, or a word of the labels the program composes ("1.druh", "stav 2", "z 1do 0").
const QRegularExpression kCzechMark(QStringLiteral("[ěščřžýáíéůúťďňĚŠČŘŽÝÁÍÉŮÚŤĎŇ]|druh|\\bstav\\b|^z \\d+do \\d+$"));

// Every caption a window shows, each with where it is: title, labels, buttons, boxes, menus and
// actions, and the labels of its shown grids as they are drawn.
QStringList Captions(QWidget* window)
{
    QStringList captions{"title: " + window->windowTitle()};
    for (QWidget* widget : window->findChildren<QWidget*>()) {
        const QString where = widget->objectName() + ": ";
        if (auto* label = qobject_cast<QLabel*>(widget))
            captions << where + label->text();
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            captions << where + button->text();
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            captions << where + group->title();
        else if (auto* grid = qobject_cast<QAbstractItemView*>(widget); grid && !grid->isHidden()) {
            const QAbstractItemModel* cells = grid->model();
            for (int row = 0; row < cells->rowCount(); ++row)
                for (int column = 0; column < cells->columnCount(); ++column)
                    if (row == 0 || column == 0)
                        captions << where + cells->index(row, column).data(Qt::DisplayRole).toString();
        }
    }
    for (QAction* action : window->findChildren<QAction*>())
        if (!action->isSeparator())
            captions << "action: " + action->text();
    return captions;
}

// What the user typed and what the press computed, as the window shows it: every field and every
// cell of every grid that is neither in the header row nor in the label column.
QStringList TypedAndComputed(QWidget* window)
{
    QStringList shown;
    for (QLineEdit* field : window->findChildren<QLineEdit*>())
        if (field->objectName().size() > 0 && !field->objectName().startsWith("qt_"))
            shown << field->objectName() + "=" + field->text();
    for (QAbstractItemView* grid : window->findChildren<QAbstractItemView*>()) {
        const QAbstractItemModel* cells = grid->model();
        for (int row = 1; row < cells->rowCount(); ++row)
            for (int column = 1; column < cells->columnCount(); ++column)
                shown << grid->objectName() + QString("[%1,%2]=").arg(column).arg(row) +
                             cells->index(row, column).data(Qt::DisplayRole).toString();
    }
    return shown;
}

QStringList CzechLeft(const QStringList& captions)
{
    QStringList left;
    for (const QString& caption : captions) {
        const QString text = QString(caption.section(": ", 1)).remove('&');  // a key letter's mark
        if (text == "Čeština")  // the language named in its own words, in either language
            continue;
        if (kCzechTexts.contains(text) || kCzechTexts.contains(text.chopped(text.endsWith("[*]") ? 3 : 0)) ||
            kCzechMark.match(text).hasMatch())
            left << caption;
    }
    return left;
}

void Switch(Language language)
{
    SetLanguage(language);
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
}

class Languages : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // The choice the menu remembers goes to a folder of the test's own.
        settingsFolder_ = new QTemporaryDir;
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder_->path());
        createForms();
        SetDecimalSeparator(QLatin1Char(','));  // start-up took the machine's
    }
    static void TearDownTestSuite()
    {
        Switch(Language::Czech);
        destroyForms();
        delete settingsFolder_;
    }
    void TearDown() override { Switch(Language::Czech); }

    static QTemporaryDir* settingsFolder_;
};

QTemporaryDir* Languages::settingsFolder_ = nullptr;

QWidget* SystemWindow(int index)
{
    QWidget* windows[] = {Form2, Form3, Form4, Form5};
    return windows[index];
}

TEST_F(Languages, EveryWindowTurnsEnglishAndBackWithTypedTextsAndResultsUntouched)
{
    const QList<Example> examples = WorkedExamples();
    for (int index = 0; index < examples.size(); ++index) {
        SCOPED_TRACE(examples[index].name);
        QWidget* window = SystemWindow(index);
        window->show();
        WindowDriver driver(window);
        Play(driver, examples[index].typing);
        EXPECT_EQ(driver.press(examples[index].description().computeButton), QStringList());
        ASSERT_TRUE(Form6->isVisible());

        const QStringList czech = Captions(window);
        const QStringList czechChart = Captions(Form6);
        const QStringList czechMain = Captions(Form1);
        const QStringList typed = TypedAndComputed(window);
        // In Czech the check finds every caption of the list the window shows.
        EXPECT_TRUE(CzechLeft(czech).contains("title: " + window->windowTitle()));
        const char* const computes[] = {"Button3: Počítej", "Button3: Počítej", "Button5: Počítej", "Button5: Počítej"};
        EXPECT_TRUE(CzechLeft(czech).contains(computes[index]));
        ASSERT_FALSE(CzechLeft(czech).isEmpty());

        Switch(Language::English);
        const char* const titles[] = {"Series system", "Parallel system", "Series-parallel system", "Parallel-series system"};
        EXPECT_EQ(window->windowTitle(), QString("*") + titles[index]);  // typed since it opened
        EXPECT_TRUE(Captions(window).contains(QString(computes[index]).section(':', 0, 0) + ": Compute"));
        EXPECT_EQ(CzechLeft(Captions(window)), QStringList());
        EXPECT_EQ(CzechLeft(Captions(Form6)), QStringList());
        EXPECT_EQ(CzechLeft(Captions(Form1)), QStringList());
        EXPECT_EQ(TypedAndComputed(window), typed);
        EXPECT_EQ(DecimalSeparator(), QLatin1Char(','));  // the separator is not the language's
        // A copied table has its labels as the grid shows them.
        EXPECT_TRUE(window->findChild<StringGrid*>("Rn")->allText().startsWith("State\tTime t\tTime t= 2\n0\t1\t1\n"));

        Switch(Language::Czech);
        EXPECT_EQ(Captions(window), czech);
        EXPECT_EQ(Captions(Form6), czechChart);
        EXPECT_EQ(Captions(Form1), czechMain);
        EXPECT_EQ(TypedAndComputed(window), typed);
        window->hide();
    }
}

// Each menu of a menu bar, and each item of a menu, opens with a key of its own, in either
// language: the letters marked in one menu differ (Alt+S opens "Soubor", in English Alt+F "File").
QStringList KeysMissingOrShared(QWidget* window)
{
    QStringList faults;
    std::function<void(const QString&, const QList<QAction*>&)> check = [&](const QString& where, const QList<QAction*>& actions) {
        QMap<QKeySequence, QString> taken;
        for (QAction* action : actions) {
            if (action->isSeparator() || !action->isVisible())
                continue;
            const QKeySequence key = QKeySequence::mnemonic(action->text());
            if (key.isEmpty())
                faults << where + ": no key for " + action->text();
            else if (taken.contains(key))
                faults << where + ": " + action->text() + " shares its key with " + taken[key];
            taken[key] = action->text();
            if (QMenu* menu = action->menu()) {
                emit menu->aboutToShow();  // the recent files are listed as the menu opens
                check(where + " > " + action->text(), menu->actions());
            }
        }
    };
    check(window->objectName(), window->findChild<QMenuBar*>()->actions());
    return faults;
}

TEST_F(Languages, EveryMenuAndItemHasAKeyOfItsOwnInEitherLanguage)
{
    // A recent file whose name holds the mark itself.
    RememberedPlaces::Enable();
    RememberedPlaces::AddRecentFile(QDir(settingsFolder_->path()).filePath("a&b.velmora.json"));
    for (const auto& [language, file] : {std::pair(Language::Czech, Qt::Key_S), std::pair(Language::English, Qt::Key_F)}) {
        Switch(language);
        for (QWidget* window : {static_cast<QWidget*>(Form1), SystemWindow(0), SystemWindow(1), SystemWindow(2), SystemWindow(3)})
            EXPECT_EQ(KeysMissingOrShared(window), QStringList()) << int(language);
        EXPECT_EQ(QKeySequence::mnemonic(SystemWindow(0)->findChild<QMenuBar*>()->actions().first()->text()),
                  QKeySequence(Qt::ALT | file));
    }
    RememberedPlaces::ForgetAllRecentFiles();
    RememberedPlaces::Enable(false);
}

TEST_F(Languages, AMessageBoxSpeaksTheLanguageShown)
{
    Switch(Language::English);
    WindowDriver driver(Form2);
    driver.type("cas", "");
    EXPECT_EQ(driver.press("Button2"),
              QStringList{"The time is typed wrongly, a positive number must be typed! Decimal numbers must be typed "
                          "with the decimal separator of the regional settings!"});
    EXPECT_EQ(driver.lastBoxes().value(0).title, "velmora");
    Switch(Language::Czech);
    EXPECT_EQ(driver.press("Button2"),
              QStringList{"Čas zadán nesprávně, musí být zadáno kladné číslo! Desetinné číslo musí být zadáno s čárkou!"});
}

TEST_F(Languages, TheMenuChangesTheLanguageOfEveryWindowAndRemembersIt)
{
    QAction* english = Form3->findChild<QAction*>("Language_en");
    ASSERT_NE(english, nullptr);
    english->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(CurrentLanguage(), Language::English);
    EXPECT_EQ(Form2->windowTitle(), "*Series system");
    EXPECT_EQ(Form1->findChild<QAbstractButton*>("Button5")->text(), "Exit");
    EXPECT_EQ(RememberedLanguage(), Language::English);
    EXPECT_EQ(StartLanguage({"velmora"}, nullptr), Language::English);

    Form1->findChild<QAction*>("Language_cs")->trigger();
    QCoreApplication::processEvents();
    EXPECT_EQ(Form2->windowTitle(), "*Sériový systém");
    EXPECT_EQ(RememberedLanguage(), Language::Czech);
    EXPECT_EQ(StartLanguage({"velmora"}, nullptr), Language::Czech);
}

TEST_F(Languages, TheArgumentsThenTheRememberedChoiceThenTheRegionalSettingsChoose)
{
    QSettings("velmora", "velmora").remove("language");
    QString error;
    EXPECT_EQ(StartLanguage({"velmora", "--language", "en"}, &error), Language::English);
    EXPECT_EQ(StartLanguage({"velmora", "--language=cs"}, &error), Language::Czech);
    EXPECT_EQ(error, QString());
    StartLanguage({"velmora", "--language", "de"}, &error);
    EXPECT_EQ(error, "Neznámý jazyk „de“, lze cs nebo en. / Unknown language \"de\": cs or en.");

    ChooseLanguage(Language::English);
    EXPECT_EQ(StartLanguage({"velmora", "--language", "cs"}, nullptr), Language::Czech);
    EXPECT_EQ(StartLanguage({"velmora"}, nullptr), Language::English);

    const std::pair<const char*, Language> locales[] = {
        {"en_US", Language::English}, {"en_GB", Language::English}, {"cs_CZ", Language::Czech},
        {"C", Language::Czech},       {"de_DE", Language::Czech},   {"sk_SK", Language::Czech},
    };
    for (const auto& [name, language] : locales)
        EXPECT_EQ(LanguageOfLocale(QLocale(name)), language) << name;
}

// The labels the program composes keep their numbers and the typed time; numbers, formulas and
// what the user typed have no translation.
TEST_F(Languages, ComposedLabelsKeepTheirNumbers)
{
    const std::pair<const char*, const char*> labels[] = {
        {"z 1do 0", "from 1 to 0"},
        {"z 12do 11", "from 12 to 11"},
        {"stav 3", "state 3"},
        {"2.stav", "state 2"},
        {"1.druh", "kind 1"},
        {"10.druh prvků", "element kind 10"},
        {"3.druh řady", "row kind 3"},
        {"2.druh podsystému", "subsystem kind 2"},
        {"1. druh řady a 2.druh prvku", "row kind 1, element kind 2"},
        {"2. řada a 1.druh prvku", "row 2, element kind 1"},
        {"1. druh podsystému a 3.druh prvku", "subsystem kind 1, element kind 3"},
        {"Čas t= 0,5", "Time t= 0,5"},
        {"pro čas t= 2", "for time t= 2"},
        {"pro čas t=", "for time t="},
        {"Počet prvků", "Number of elements"},
        {"0,2019", "0,2019"},
        {"exp(-0,8*t)", "exp(-0,8*t)"},
        {"1-{[1-exp(-0,6*t)]^3}", "1-{[1-exp(-0,6*t)]^3}"},
        {"5.", "5."},
        {"", ""},
    };
    for (const auto& [czech, english] : labels)
        EXPECT_EQ(TranslatedLabel(czech), czech) << czech;  // Czech shows what the code wrote
    Switch(Language::English);
    for (const auto& [czech, english] : labels)
        EXPECT_EQ(TranslatedLabel(czech), english) << czech;

    // The export of a computed window: its headings, header rows and label columns in English.
    WindowDriver driver(Form2);
    Play(driver, WorkedExamples()[0].typing);
    Switch(Language::Czech);
    EXPECT_EQ(driver.press("Button3"), QStringList());
    Switch(Language::English);
    const WidgetSystemIO io(Form2);
    const auto shown = [](const QString& grid) { return !Form2->findChild<QWidget*>(grid)->isHidden(); };
    const QString csv = QString::fromUtf8(ResultsCsv(SeriesDescription(), io, ShownResultTables(SeriesDescription(), io, shown),
                                                     io.fieldText("KritCas")));
    for (const char* text : {"Input\r\n", "Decimal separator;,\r\n", "Reliability function\r\nState;Time t;Time t= 2\r\n",
                             "Mean sojourn time of an element in the states\r\n;state 1;state 2\r\nelement kind 1;5;5\r\n",
                             "Critical time\r\n"})
        EXPECT_TRUE(csv.contains(text)) << text << "\n" << csv.toStdString();
}

QString Resource(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

QStringList Matches(const QString& text, const QString& pattern)
{
    QStringList found;
    auto it = QRegularExpression(pattern).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured(1);
    return found;
}

// Every help page has its English page of the same name, with the same anchors and links and no
// Czech left; the help window shows the page of the language chosen, and switches with it.
TEST_F(Languages, EveryHelpPageHasItsEnglishPage)
{
    const QStringList pages = HelpWindow::Pages();
    ASSERT_GE(pages.size(), 10);
    for (const QString& page : pages) {
        SCOPED_TRACE(page.toStdString());
        const QString czech = Resource(":/help/" + page);
        const QString english = Resource(":/help/en/" + page);
        ASSERT_FALSE(english.isEmpty());
        EXPECT_EQ(Matches(english, "name=\"([^\"]+)\""), Matches(czech, "name=\"([^\"]+)\""));
        EXPECT_EQ(Matches(english, "href=\"([^\"]+)\""), Matches(czech, "href=\"([^\"]+)\""));
        EXPECT_EQ(Matches(english, "src=\"([^\"]+)\""), Matches(czech, "src=\"([^\"]+)\""));
        EXPECT_EQ(Matches(english, "([ěščřžýáíéůúťďňĚŠČŘŽÝÁÍÉŮÚŤĎŇ]\\S*)"), QStringList());
    }

    HelpWindow help;
    help.showPage("series.html");
    EXPECT_EQ(help.windowTitle(), "Nápověda – Sériový systém");
    Switch(Language::English);
    EXPECT_EQ(help.browser()->source().toString(), "qrc:/help/en/series.html");
    EXPECT_EQ(help.windowTitle(), "Help – Series system");
    EXPECT_TRUE(help.browser()->toPlainText().contains("Reliability function"));
    Switch(Language::Czech);
    EXPECT_EQ(help.browser()->source().toString(), "qrc:/help/series.html");
    EXPECT_EQ(help.windowTitle(), "Nápověda – Sériový systém");
}

}  // namespace
