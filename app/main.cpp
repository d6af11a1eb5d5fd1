#include "app/TForm1.h"
#include "app/startup.h"
#include "batch/BatchRun.h"
#include "batch/TerminalOutput.h"
#include "engine/Language.h"
#include "toolkit/SystemReport.h"
#include "toolkit/RememberedPlaces.h"

#include <QApplication>
#include <QGuiApplication>

#include <cstdio>

namespace {

// `velmora --batch FILE --format pdf`: the command line on a GUI application of the offscreen
// platform (unless another is chosen), so the report is drawn with no display.
int RunReportCommandLine(int argc, char* argv[])
{
    HoldClosedStandardDescriptors();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Standard error carries the window's messages alone, one a line, not the platform's remarks.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(message));
    });
    QGuiApplication application(argc, argv);
    return RunCommandLine(argc, argv, ReportPdf);
}

}  // namespace

int main(int argc, char* argv[])
{
    // A batch run, its help and its version need no display.
    if (IsCommandLineRun(argc, argv))
        return AsksForReport(argc, argv) ? RunReportCommandLine(argc, argv) : RunCommandLine(argc, argv);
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
