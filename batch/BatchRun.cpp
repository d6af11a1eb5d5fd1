#include "batch/BatchRun.h"

#include "engine/JsonLines.h"
#include "engine/PlainWindow.h"
#include "batch/Systems.h"
#include "engine/ResultTables.h"
#include "engine/SafeFiles.h"
#include "engine/SavedSystem.h"
#include "batch/TerminalOutput.h"
#include "numbers/NumberRules.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <unistd.h>

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "unknown"
#endif

namespace {

const QStringList kOptionNames = {QStringLiteral("batch"), QStringLiteral("format"), QStringLiteral("output"),
                                  QStringLiteral("set"),   QStringLiteral("help"),   QStringLiteral("h"),
                                  QStringLiteral("version"), QStringLiteral("v")};

BatchResult unreadable(const QString& message) { return {kUnreadable, {}, {message}}; }

// A --set of one field or one cell; empty when applied, else what is wrong with it.
QString applyOverride(const QString& setting, const SystemDescription& window, SavedSystem& system)
{
    static const QRegularExpression cellSetting(QStringLiteral("^(\\w+)\\[(\\d+),(\\d+)\\]=(.*)$"),
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression fieldSetting(QStringLiteral("^(\\w+)=(.*)$"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    if (const auto cell = cellSetting.match(setting); cell.hasMatch()) {
        const QString grid = cell.captured(1);
        if (!window.grids.contains(grid))
            return QStringLiteral("Volba --set %1: okno nemá tabulku %2.").arg(setting, grid);
        if (!system.grids.contains(grid))
            return QStringLiteral("Volba --set %1: soubor tabulku %2 neobsahuje.").arg(setting, grid);
        SavedGrid& saved = system.grids[grid];
        if (saved.columns == 0 || saved.rows == 0)
            return QStringLiteral("Volba --set %1: tabulka %2 nemá v souboru žádnou buňku.").arg(setting, grid);
        // An index past the integers is past every grid too, never the cell 0.
        bool columnRead = false, rowRead = false;
        const int column = cell.captured(2).toInt(&columnRead);
        const int row = cell.captured(3).toInt(&rowRead);
        if (!columnRead || !rowRead || column >= saved.columns || row >= saved.rows)
            return QStringLiteral("Volba --set %1: buňka leží mimo tabulku %2, která má v souboru sloupce 0 až %3 a "
                                  "řádky 0 až %4.")
                .arg(setting, grid)
                .arg(saved.columns - 1)
                .arg(saved.rows - 1);
        saved.cells[row][column] = cell.captured(4);
        return {};
    }
    if (const auto field = fieldSetting.match(setting); field.hasMatch()) {
        if (!window.fields.contains(field.captured(1)))
            return QStringLiteral("Volba --set %1: okno nemá pole %2.").arg(setting, field.captured(1));
        system.fields[field.captured(1)] = field.captured(2);
        return {};
    }
    return QStringLiteral("Volba --set %1 musí mít tvar POLE=TEXT nebo TABULKA[sloupec,řádek]=TEXT.").arg(setting);
}

QByteArray textsLine(const QStringList& texts)
{
    QList<QByteArray> items;
    for (const QString& text : texts)
        items << JsonText(text);
    return "[" + items.join(", ") + "]";
}

// One line a table row and one line a curve point.
QByteArray resultsJson(const PlainWindow& window, const QList<ShownTable>& tables)
{
    QList<QByteArray> tablesJson;
    for (const ShownTable& table : tables) {
        QList<QByteArray> rows;
        for (int row = 1; row < table.rows.size(); ++row)
            rows << textsLine(table.rows[row]);
        tablesJson << JsonObjectLines({{QStringLiteral("grid"), JsonText(table.grid)},
                                       {QStringLiteral("heading"), JsonText(table.heading)},
                                       {QStringLiteral("header"), textsLine(table.rows.value(0))},
                                       {QStringLiteral("rows"), JsonArrayLines(rows, "            ")}},
                                      "        ");
    }
    JsonMembers curves;
    for (int curve = 1; curve <= 3; ++curve) {
        QList<QByteArray> points;
        for (const QPointF& point : window.io().points(curve))
            points << "[" + JsonText(point.x()) + ", " + JsonText(point.y()) + "]";
        curves.append({QStringLiteral("Series%1").arg(curve), JsonArrayLines(points, "        ")});
    }
    const QString critical = window.description().criticalTime;
    const QByteArray criticalTime =
        window.io().visible(critical) ? JsonText(window.io().fieldText(critical)) : QByteArray("null");
    return JsonObjectLines({{QStringLiteral("window"), JsonText(window.description().window)},
                            {QStringLiteral("tables"), JsonArrayLines(tablesJson, "    ")},
                            {critical, criticalTime},
                            {QStringLiteral("curves"), JsonObjectLines(curves, "    ")}},
                           "") +
           "\n";
}

struct Request {
    QString file;
    QString format;
    QString output;
    QStringList settings;
};

// The input is never an output: not by its name, a link or a descriptor.
bool writesOverInput(const Request& request)
{
    if (request.output.isEmpty())
        return SameFile(STDOUT_FILENO, request.file);
    const int descriptor = NamedDescriptor(request.output);
    return descriptor >= 0 ? SameFile(descriptor, request.file) : SameFile(request.output, request.file);
}

BatchResult run(const Request& request)
{
    if (writesOverInput(request))
        return unreadable(QStringLiteral("Výstup %1 je vstupní soubor %2, ten se nepřepisuje. / The output %1 is the "
                                         "input file %2, which is never overwritten.")
                              .arg(request.output.isEmpty() ? QStringLiteral("(standardní výstup / standard output)")
                                                            : request.output,
                                   request.file));
    SavedSystemReading reading = ReadSavedSystem(request.file);
    if (!reading.ok)
        return unreadable(reading.error);
    const QString name = QFileInfo(request.file).fileName();
    const SystemDescription* window = FindSystem(reading.system.window);
    if (!window)
        return unreadable(QStringLiteral("Soubor „%1“ patří oknu, které program nemá (%2).")
                              .arg(name, reading.system.window));
    if (const QString problem = CheckSavedSystemFits(reading.system, *window, name); !problem.isEmpty())
        return unreadable(problem);
    for (const QString& setting : request.settings)
        if (const QString problem = applyOverride(setting, *window, reading.system); !problem.isEmpty())
            return unreadable(problem);

    PlainWindow plain(*window);
    plain.open(reading.system);
    plain.press(window->computeButton);
    BatchResult result;
    result.messages = plain.messages();
    result.status = plain.lastPress().kind == PressOutcome::Finished  ? kComputed
                    : plain.lastPress().kind == PressOutcome::Refused ? kRefused
                                                                      : kNumberError;
    const QList<ShownTable> tables =
        ShownResultTables(*window, plain.io(), [&](const QString& grid) { return plain.io().visible(grid); });
    result.output = request.format == QLatin1String("csv") ? ResultTablesCsv(tables) : resultsJson(plain, tables);
    if (!request.output.isEmpty()) {
        if (const QString problem = WriteWholeFile(request.output, result.output); !problem.isEmpty())
            return unreadable(problem);
        result.output.clear();
    }
    return result;
}

}  // namespace

QString VelmoraVersion() { return QStringLiteral(VELMORA_VERSION); }

QString BatchHelpText()
{
    return QStringLiteral(
        "Použití / Usage: velmora [--batch SOUBOR.velmora.json [--format json|csv] [--output SOUBOR] "
        "[--set POLE=TEXT]...]\n"
        "\n"
        "Bez voleb otevře okna programu.\n"
        "Without options, opens the program's windows.\n"
        "\n"
        "  --batch SOUBOR     Spočítá uložené zadání bez oken, stejně jako jeho okno po otevření souboru\n"
        "                     a stisku „Počítej“.\n"
        "                     Computes a saved system with no window, as its window does after opening\n"
        "                     the file and pressing \"Počítej\".\n"
        "  --format json|csv  json (výchozí): výsledkové tabulky, jak je okno ukazuje, KritCas a tři křivky;\n"
        "                     csv: tabulky jako export okna.\n"
        "                     json (default): the result tables as the window shows them, KritCas and the\n"
        "                     three curves; csv: the tables as the window's export writes them.\n"
        "  --output SOUBOR    Zapíše výsledky do souboru místo na standardní výstup.\n"
        "                     Writes the results to a file instead of standard output.\n"
        "  --set POLE=TEXT    Před výpočtem přepíše pole zadání (lze opakovat).\n"
        "                     Overrides a field of the file before the run (repeatable).\n"
        "  --set TABULKA[sloupec,řádek]=TEXT\n"
        "                     Přepíše buňku vstupní tabulky. / Overrides a cell of an input grid.\n"
        "  --help, -h         Vypíše tuto nápovědu. / Prints this help.\n"
        "  --version, -v      Vypíše verzi programu. / Prints the program's version.\n"
        "\n"
        "Čísla se čtou a píší s desetinným oddělovačem místního nastavení, jako v okně\n"
        "(s čárkou např. LC_ALL=cs_CZ.UTF-8).\n"
        "Numbers are read and written with the decimal separator of the regional settings, as in\n"
        "the window (the comma with, e.g., LC_ALL=cs_CZ.UTF-8).\n"
        "Každé hlášení okna jde na standardní chybový výstup, jedno na řádek.\n"
        "Every message the window would show goes to standard error, one line each.\n"
        "\n"
        "Návratový kód / Exit status:\n"
        "  0  spočítáno / computed\n"
        "  1  odmítnuto kontrolou okna / refused by a check of the window\n"
        "  2  chyba čtení čísla nebo výpočtu / a number-rule error\n"
        "  3  soubor nebo volbu nelze přečíst / the file or an option cannot be read\n");
}

BatchResult RunBatch(const QStringList& arguments)
{
    QCommandLineParser parser;
    const QCommandLineOption batch(QStringLiteral("batch"), {}, QStringLiteral("file"));
    const QCommandLineOption format(QStringLiteral("format"), {}, QStringLiteral("format"), QStringLiteral("json"));
    const QCommandLineOption output(QStringLiteral("output"), {}, QStringLiteral("file"));
    const QCommandLineOption set(QStringLiteral("set"), {}, QStringLiteral("setting"));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringList{QStringLiteral("version"), QStringLiteral("v")});
    parser.addOptions({batch, format, output, set, help, version});
    if (!parser.parse(arguments))
        return unreadable(parser.errorText() + QStringLiteral(" (velmora --help)"));
    for (const QCommandLineOption* single : {&batch, &format, &output})
        if (parser.values(*single).size() > 1)
            return unreadable(QStringLiteral("Volba --%1 je zadána víckrát. / Option --%1 is given more than once.")
                                  .arg(single->names().first()));
    if (parser.isSet(help))
        return {kComputed, BatchHelpText().toUtf8(), {}};
    if (parser.isSet(version) && parser.isSet(batch))
        return unreadable(QStringLiteral("Volbu --version (-v) nelze spojit s --batch, nic se nespočítalo. / --version "
                                         "(-v) cannot be combined with --batch: nothing was computed."));
    if (parser.isSet(version))
        return {kComputed, QStringLiteral("velmora %1\n").arg(VelmoraVersion()).toUtf8(), {}};
    if (!parser.isSet(batch))
        return unreadable(QStringLiteral("Chybí volba --batch SOUBOR. / Missing --batch FILE. (velmora --help)"));
    const QString chosenFormat = parser.value(format);
    if (chosenFormat != QLatin1String("json") && chosenFormat != QLatin1String("csv"))
        return unreadable(QStringLiteral("Neznámý formát %1, lze json nebo csv. / Unknown format %1: json or csv.")
                              .arg(chosenFormat));
    if (!parser.positionalArguments().isEmpty())
        return unreadable(QStringLiteral("Nečekaný argument %1. / Unexpected argument %1. (velmora --help)")
                              .arg(parser.positionalArguments().first()));
    return run({parser.value(batch), chosenFormat, parser.value(output), parser.values(set)});
}

bool IsCommandLineRun(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        QString argument = QString::fromLocal8Bit(argv[i]);
        if (!argument.startsWith(QLatin1Char('-')))
            continue;
        while (argument.startsWith(QLatin1Char('-')))
            argument.remove(0, 1);
        if (kOptionNames.contains(argument.section(QLatin1Char('='), 0, 0)))
            return true;
    }
    return false;
}

int RunCommandLine(int argc, char* argv[])
{
    HoldClosedStandardDescriptors();
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(VelmoraVersion());
    // Numbers are read and written as the window reads and writes them.
    TakeSystemDecimalSeparator();
    BatchResult result = RunBatch(QCoreApplication::arguments());
    if (const QString failure = WriteStandardOutput(result.output); !failure.isEmpty()) {
        result.messages << failure;
        result.status = kUnreadable;
    }
    for (const QString& message : result.messages)
        WriteToDescriptor(STDERR_FILENO, MessageLine(message));
    return result.status;
}
