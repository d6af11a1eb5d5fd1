#include "toolkit/Forms.h"
#include "app/TForm1.h"
#include "app/startup.h"
#include "batch/BatchRun.h"
#include "toolkit/RememberedPlaces.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

int main(int argc, char* argv[])
{
    // A batch run, its help and its version need no display.
    if (IsCommandLineRun(argc, argv))
        return RunCommandLine(argc, argv);
    QApplication application(argc, argv);
    // Qt's own dialogs (opening and saving a file) speak Czech like the rest of the program when
    // Qt's translations are installed, and English otherwise.
    QTranslator qtTexts;
    if (qtTexts.load(QLocale(QLocale::Czech), "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        application.installTranslator(&qtTexts);
    // Only the program itself remembers places; the windows built elsewhere (tests) do not.
    RememberedPlaces::Enable();
    createForms();
    Form1->show();
    const int result = application.exec();
    destroyForms();
    return result;
}
