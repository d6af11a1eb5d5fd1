#include "app/startup.h"

#include "app/HelpWindow.h"
#include "app/TForm1.h"
#include "engine/Language.h"
#include "toolkit/Retranslation.h"
#include "toolkit/HelpPages.h"
#include "toolkit/SystemWindowHabits.h"
#include "toolkit/TForm6.h"
#include "numbers/NumberRules.h"
#include "parallel/TForm3.h"
#include "parallel_series/TForm5.h"
#include "series/TForm2.h"
#include "series_parallel/TForm4.h"

#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QMenu>

namespace {

// Takes the separator again whenever the regional settings change, and shows every window in
// the language chosen as soon as it changes.
class LocaleWatcher : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::LocaleChange)
            TakeSystemDecimalSeparator();
        // A window made after the language was chosen (the help window) speaks it when it shows.
        const bool shownInEnglish = event->type() == QEvent::Show && CurrentLanguage() != Language::Czech;
        if (event->type() == QEvent::LanguageChange || shownInEnglish) {
            auto* window = qobject_cast<QWidget*>(watched);
            if (window && window->isWindow() && !qobject_cast<QMenu*>(window))
                RetranslateWindow(window);
        }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void createForms()
{
    TakeSystemDecimalSeparator();
    qApp->installEventFilter(new LocaleWatcher(qApp));
    qApp->setQuitOnLastWindowClosed(false);
    Form1 = new TForm1();
    Form2 = new TForm2();
    Form3 = new TForm3();
    Form4 = new TForm4();
    Form5 = new TForm5();
    Form6 = new TForm6();
    InstallHelp();
    AddHelpKey(Form1, QStringLiteral("main.html"));
    AddHelpKey(Form6, QStringLiteral("chart.html"));
    RememberPlaceOf(Form1);
    RememberPlaceOf(Form6);
}

void destroyForms()
{
    DestroyHelp();
    delete Form6;
    delete Form5;
    delete Form4;
    delete Form3;
    delete Form2;
    delete Form1;
    Form1 = nullptr;
    Form2 = nullptr;
    Form3 = nullptr;
    Form4 = nullptr;
    Form5 = nullptr;
    Form6 = nullptr;
}
