#include "toolkit/Forms.h"
#include "app/TForm1.h"
#include "app/startup.h"
#include "batch/BatchRun.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    // A batch run, its help and its version need no display.
    if (IsCommandLineRun(argc, argv))
        return RunCommandLine(argc, argv);
    QApplication application(argc, argv);
    createForms();
    Form1->show();
    const int result = application.exec();
    destroyForms();
    return result;
}
