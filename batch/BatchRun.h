#pragma once
// The program's command line: `velmora --batch FILE.velmora.json` computes a saved system with
// no window and no display, exactly as opening the file in its window and pressing "Počítej"
// would, and writes what the window then shows. `main()` hands the command line here whenever
// it names one of these options.
#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

struct ReportContent;

// Draws the report of a run as the bytes of a PDF file (`--format pdf`). Drawing needs more than
// QtCore, so the program's entry hands it over; without it the format is not offered.
using ReportWriter = std::function<QByteArray(const ReportContent&)>;

// What a run ends with. The exit status: 0 computed, 1 refused by a check of the window,
// 2 ended by a number-rule error, 3 an input that cannot be read (the file, an option).
struct BatchResult {
    int status = 0;
    QByteArray output;    // for standard output; empty when written to --output
    QStringList messages; // for standard error, one line each
};

enum BatchStatus { kComputed = 0, kRefused = 1, kNumberError = 2, kUnreadable = 3 };

// `arguments` as a process gets them, the program's name first.
BatchResult RunBatch(const QStringList& arguments, const ReportWriter& report = {});

bool IsCommandLineRun(int argc, char* argv[]);
// Runs the command line on its own QCoreApplication, or on the application that already runs, and
// returns the exit status.
int RunCommandLine(int argc, char* argv[], const ReportWriter& report = {});
// Whether the command line asks for the report (`--format pdf`).
bool AsksForReport(int argc, char* argv[]);

QString BatchHelpText();
QString VelmoraVersion();
