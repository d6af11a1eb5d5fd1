#include "toolkit/Forms.h"
#include "app/TForm1.h"
#include "app/startup.h"
#include "batch/BatchRun.h"
#include "engine/Language.h"
#include "toolkit/RememberedPlaces.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    // A batch run, its help and its version need no display.
    if (IsCommandLineRun(argc, argv))
        return RunCommandLine(argc, argv);
    QApplication application(argc, argv);
    QString error;
    const Language language = StartLanguage(QApplication::arguments(), &error);
    if (!error.isEmpty()) {
        std::fprintf(stderr, "%s\n", error.toUtf8().constData());
        return 3;
    }
    // Only the program itself remembers places; the windows built elsewhere (tests) do not.
    RememberedPlaces::Enable();
    createForms();
    // Qt's own dialogs and buttons speak the language too (Czech where Qt's translations are
    // installed, and English otherwise).
    SetLanguage(language);
    Form1->show();
    const int result = application.exec();
    destroyForms();
    return result;
}
