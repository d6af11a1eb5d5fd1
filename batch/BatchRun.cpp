#include "batch/BatchRun.h"

#include "engine/JsonLines.h"
#include "engine/ModelNotes.h"
#include "engine/ReportContent.h"
#include "engine/PlainWindow.h"
#include "batch/Systems.h"
#include "engine/ResultTables.h"
#include "engine/SafeFiles.h"
#include "engine/SavedSystem.h"
#include "batch/Sweep.h"
#include "batch/TerminalOutput.h"
#include "numbers/NumberRules.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <unistd.h>

#include <algorithm>
#include <optional>

#ifndef VELMORA_VERSION
#define VELMORA_VERSION "unknown"
#endif

namespace {

BatchResult unreadable(const QString& message) { return {kUnreadable, {}, {message}}; }

// A --set of one field or one cell, typed into the opened window; empty when typed, else what is
// wrong with it. A cell must lie within its grid as the window has it.
QString applyOverride(const QString& setting, PlainWindow& plain, const QString& option = QStringLiteral("--set"))
{
    static const QRegularExpression cellSetting(QStringLiteral("^(\\w+)\\[(\\d+),(\\d+)\\]=(.*)$"),
                                                QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression fieldSetting(QStringLiteral("^(\\w+)=(.*)$"),
                                                 QRegularExpression::DotMatchesEverythingOption);
    const SystemDescription& window = plain.description();
    DataSystemIO& io = plain.io();
    if (const auto cell = cellSetting.match(setting); cell.hasMatch()) {
        const QString grid = cell.captured(1);
        if (!window.grids.contains(grid))
            return QStringLiteral("Volba %1 %2: okno nemá tabulku %3.").arg(option, setting, grid);
        if (io.columnCount(grid) == 0 || io.rowCount(grid) == 0)
            return QStringLiteral("Volba %1 %2: tabulka %3 nemá v souboru žádnou buňku.").arg(option, setting, grid);
        // An index past the integers is past every grid too, never the cell 0.
        bool columnRead = false, rowRead = false;
        const int column = cell.captured(2).toInt(&columnRead);
        const int row = cell.captured(3).toInt(&rowRead);
        if (!columnRead || !rowRead || column >= io.columnCount(grid) || row >= io.rowCount(grid))
            return QStringLiteral("Volba %1 %2: buňka leží mimo tabulku %3, která má v souboru sloupce 0 až %4 a "
                                  "řádky 0 až %5.")
                .arg(option, setting, grid)
                .arg(io.columnCount(grid) - 1)
                .arg(io.rowCount(grid) - 1);
        io.typeCell(grid, column, row, cell.captured(4));
        return {};
    }
    if (const auto field = fieldSetting.match(setting); field.hasMatch()) {
        if (!window.fields.contains(field.captured(1)))
            return QStringLiteral("Volba %1 %2: okno nemá pole %3.").arg(option, setting, field.captured(1));
        io.type(field.captured(1), field.captured(2));
        return {};
    }
    return QStringLiteral("Volba %1 %2 musí mít tvar POLE=TEXT nebo TABULKA[sloupec,řádek]=TEXT.").arg(option, setting);
}

// A cell --set of a grid the window has but the file leaves out is refused: the file says nothing
// of that grid to type into. Empty when the file holds the grid or the setting is no cell.
QString gridInFile(const QString& setting, const SystemDescription& window, const SavedSystem& system)
{
    static const QRegularExpression cellSetting(QStringLiteral("^(\\w+)\\[\\d+,\\d+\\]="));
    const QString grid = cellSetting.match(setting).captured(1);
    if (grid.isEmpty() || !window.grids.contains(grid) || system.grids.contains(grid))
        return {};
    return QStringLiteral("Volba --set %1: soubor tabulku %2 neobsahuje.").arg(setting, grid);
}

QByteArray textsLine(const QStringList& texts)
{
    QList<QByteArray> items;
    for (const QString& text : texts)
        items << JsonText(text);
    return "[" + items.join(", ") + "]";
}

struct Request {
    QString file;
    QString format;
    QString output;
    QStringList settings;
    QString separator;  // empty: the file's own
    bool layout = false;
    QString sweep;
    QStringList picks;
};

// What every output repeats of its run: the file, the overrides and the decimal separator.
JsonMembers echoMembers(const Request& request)
{
    QList<QByteArray> settings;
    for (const QString& setting : request.settings)
        settings << JsonText(setting);
    return {{QStringLiteral("file"), JsonText(request.file)},
            {QStringLiteral("decimalSeparator"), JsonText(QString(DecimalSeparator()))},
            {QStringLiteral("overrides"), "[" + settings.join(", ") + "]"}};
}

QString criticalTimeOf(const PlainWindow& window)
{
    const QString critical = window.description().criticalTime;
    return window.io().visible(critical) ? window.io().fieldText(critical) : QString();
}

QByteArray criticalTimeJson(const PlainWindow& window)
{
    const QString critical = criticalTimeOf(window);
    return critical.isNull() ? QByteArray("null") : JsonText(critical);
}

QList<ShownTable> shownTables(const PlainWindow& window)
{
    return ShownResultTables(window.description(), window.io(),
                             [&](const QString& grid) { return window.io().visible(grid); });
}

QByteArray notesJson(const QList<ModelNote>& notes)
{
    QList<QByteArray> items;
    for (const ModelNote& note : notes) {
        QList<QByteArray> cells;
        for (const NotedCell& cell : note.cells)
            cells << "[" + JsonText(cell.grid) + ", " + JsonText(cell.column) + ", " + JsonText(cell.row) + "]";
        items << JsonObjectLines({{QStringLiteral("text"), JsonText(note.text)},
                                  {QStringLiteral("cells"), JsonArrayLines(cells, "            ")}},
                                 "        ");
    }
    return JsonArrayLines(items, "    ");
}

// One line a table row and one line a curve point.
QByteArray resultsJson(const PlainWindow& window, const Request& request)
{
    QList<QByteArray> tablesJson;
    for (const ShownTable& table : shownTables(window)) {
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
    return JsonObjectLines(JsonMembers{{QStringLiteral("window"), JsonText(window.description().window)}} +
                               echoMembers(request) +
                               JsonMembers{{QStringLiteral("tables"), JsonArrayLines(tablesJson, "    ")},
                                           {window.description().criticalTime, criticalTimeJson(window)},
                                           {QStringLiteral("curves"), JsonObjectLines(curves, "    ")},
                                           {QStringLiteral("notes"), notesJson(PlainWindowNotes(window))}},
                           "") +
           "\n";
}

QByteArray resultsCsv(const PlainWindow& window)
{
    return ResultsCsv(window.description(), window.io(), shownTables(window), criticalTimeOf(window),
                      NoteTexts(PlainWindowNotes(window)));
}

QByteArray resultsPdf(const PlainWindow& window, const Request& request, const ReportWriter& report)
{
    const DataSystemIO& io = window.io();
    return report(CollectReport(window.description(), io, [&io](const QString& grid) { return io.visible(grid); },
                                {io.points(1), io.points(2), io.points(3)}, QFileInfo(request.file).fileName(),
                                QDateTime::currentDateTime()));
}

QByteArray formatted(const PlainWindow& window, const Request& request, const ReportWriter& report)
{
    if (request.format == QLatin1String("csv"))
        return resultsCsv(window);
    if (request.format == QLatin1String("pdf"))
        return resultsPdf(window, request, report);
    return resultsJson(window, request);
}

int statusOf(const PressOutcome& press)
{
    return press.kind == PressOutcome::Finished ? kComputed
           : press.kind == PressOutcome::Refused ? kRefused
                                                 : kNumberError;
}

// The numbers of a run are read and written with its decimal separator; the one before comes back.
class SeparatorOfRun {
public:
    explicit SeparatorOfRun(QChar separator) : before_(DecimalSeparator()) { SetDecimalSeparator(separator); }
    ~SeparatorOfRun() { SetDecimalSeparator(before_); }
    SeparatorOfRun(const SeparatorOfRun&) = delete;
    SeparatorOfRun& operator=(const SeparatorOfRun&) = delete;

private:
    QChar before_;
};

// One computation from the opened window: the overrides typed, the layouts pressed when asked
// for, then "Počítej". A version 1 file whose layout refused on opening ends there, unless the
// layouts are pressed anew. Returns the status, or kUnreadable with `problem` for an override.
int computeFrom(PlainWindow& plain, const QStringList& settings, bool layout, QString& problem,
                const QString& swept = {})
{
    for (const QString& setting : settings) {
        problem = applyOverride(setting, plain);
        if (!problem.isEmpty())
            return kUnreadable;
    }
    if (!swept.isEmpty()) {
        problem = applyOverride(swept, plain, QStringLiteral("--sweep"));
        if (!problem.isEmpty())
            return kUnreadable;
    }
    if (plain.lastPress().kind != PressOutcome::Finished && !layout)
        return statusOf(plain.lastPress());
    if (layout)
        for (const LayoutStep& step : plain.description().layout)
            if (!plain.press(step.button))
                return statusOf(plain.lastPress());
    plain.press(plain.description().computeButton);
    return statusOf(plain.lastPress());
}

QJsonArray tablesValue(const PlainWindow& window)
{
    QJsonArray tables;
    for (const ShownTable& table : shownTables(window)) {
        QJsonArray rows;
        for (int row = 1; row < table.rows.size(); ++row)
            rows.append(QJsonArray::fromStringList(table.rows[row]));
        tables.append(QJsonObject{{"grid", table.grid},
                                  {"heading", table.heading},
                                  {"header", QJsonArray::fromStringList(table.rows.value(0))},
                                  {"rows", rows}});
    }
    return tables;
}

QString pickedText(const PlainWindow& window, const PickedCell& pick)
{
    const DataSystemIO& io = window.io();
    const bool result = !window.description().grids.contains(pick.grid);
    if ((result && !io.visible(pick.grid)) || pick.column >= io.columnCount(pick.grid) ||
        pick.row >= io.rowCount(pick.grid))
        return {};
    return io.cellText(pick.grid, pick.column, pick.row);
}

// Every value of the sweep computed from one opening: a JSON line or a CSV row each.
BatchResult sweepFrom(const PlainWindow& opened, const Request& request, const Sweep& sweep,
                      const QList<PickedCell>& picks)
{
    BatchResult result;
    const bool csv = request.format == QLatin1String("csv");
    QString table;
    if (csv) {
        QStringList header = {QStringLiteral("Soubor"), QStringLiteral("Přepsáno"), QStringLiteral("Desetinný oddělovač"),
                              sweep.target, QStringLiteral("Návratový kód"), QStringLiteral("Hlášení"),
                              opened.description().criticalTime};
        for (const PickedCell& pick : picks)
            header << pick.name;
        table = CsvLine(header);
    }
    QJsonArray overrides = QJsonArray::fromStringList(request.settings);
    for (const QString& value : sweep.values) {
        PlainWindow plain(opened);
        QString problem;
        const int status =
            computeFrom(plain, request.settings, request.layout, problem, sweep.target + QLatin1Char('=') + value);
        if (status == kUnreadable)
            return unreadable(problem);
        result.status = std::max(result.status, status);
        const QStringList messages = plain.messages();
        const QString critical = criticalTimeOf(plain);
        if (csv) {
            QStringList row = {request.file, request.settings.join(QLatin1Char(' ')), QString(DecimalSeparator()),
                               value, QString::number(status), messages.join(QStringLiteral(" | ")), critical};
            for (const PickedCell& pick : picks)
                row << pickedText(plain, pick);
            table += CsvLine(row);
            continue;
        }
        QJsonObject record{{"file", request.file},
                           {"decimalSeparator", QString(DecimalSeparator())},
                           {"overrides", overrides},
                           {"sweep", sweep.target},
                           {"value", value},
                           {"status", status},
                           {"messages", QJsonArray::fromStringList(messages)},
                           {plain.description().criticalTime, critical.isNull() ? QJsonValue() : QJsonValue(critical)},
                           {"tables", tablesValue(plain)}};
        if (!picks.isEmpty()) {
            QJsonObject picked;
            for (const PickedCell& pick : picks)
                picked.insert(pick.name, pickedText(plain, pick));
            record.insert("picked", picked);
        }
        result.output += QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    }
    if (csv)
        result.output = CsvFile(table);
    return result;
}

// The input is never an output: not by its name, a link or a descriptor.
bool writesOverInput(const Request& request)
{
    if (request.output.isEmpty())
        return SameFile(STDOUT_FILENO, request.file);
    const int descriptor = NamedDescriptor(request.output);
    return descriptor >= 0 ? SameFile(descriptor, request.file) : SameFile(request.output, request.file);
}

BatchResult run(const Request& request, const ReportWriter& report)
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
        if (const QString problem = gridInFile(setting, *window, reading.system); !problem.isEmpty())
            return unreadable(problem);
    QList<PickedCell> picks;
    if (const QString problem = ParsePicks(request.picks, *window, picks); !problem.isEmpty())
        return unreadable(problem);

    // The file's texts read as they read in the window that saved them, unless asked otherwise.
    const SeparatorOfRun separator(request.separator.isEmpty() ? reading.system.decimalSeparator
                                                               : request.separator.at(0));
    PlainWindow opened(*window);
    opened.open(TypedWith(reading.system, DecimalSeparator()));

    BatchResult result;
    if (!request.sweep.isEmpty()) {
        const Sweep sweep = ParseSweep(request.sweep);
        if (!sweep.error.isEmpty())
            return unreadable(sweep.error);
        result = sweepFrom(opened, request, sweep, picks);
        if (result.status == kUnreadable)
            return result;
    } else {
        QString problem;
        result.status = computeFrom(opened, request.settings, request.layout, problem);
        if (result.status == kUnreadable)
            return unreadable(problem);
        result.messages = opened.messages();
        result.output = formatted(opened, request, report);
    }
    if (!request.output.isEmpty()) {
        if (const QString problem = WriteWholeFile(request.output, result.output); !problem.isEmpty())
            return unreadable(problem);
        result.output.clear();
    }
    return result;
}

// The parser's complaint in both languages.
QString optionError(const QCommandLineParser& parser)
{
    if (!parser.unknownOptionNames().isEmpty()) {
        const QString option = parser.unknownOptionNames().first();
        const QString dashes = option.size() == 1 ? QStringLiteral("-") : QStringLiteral("--");
        return QStringLiteral("Neznámá volba %1%2. / Unknown option %1%2. (velmora --help)").arg(dashes, option);
    }
    static const QRegularExpression missing(QStringLiteral("^Missing value after '(.*)'\\.?$"));
    if (const auto match = missing.match(parser.errorText()); match.hasMatch())
        return QStringLiteral("Volbě %1 chybí hodnota. / Missing value after %1. (velmora --help)").arg(match.captured(1));
    return parser.errorText() + QStringLiteral(" (velmora --help)");
}

}  // namespace

QString VelmoraVersion() { return QStringLiteral(VELMORA_VERSION); }

QString BatchHelpText()
{
    return QStringLiteral(
        "Použití / Usage: velmora [--batch SOUBOR.velmora.json [--format json|csv|pdf] [--output SOUBOR]\n"
        "                 [--set POLE=TEXT]... [--layout] [--decimal-separator ,|.]\n"
        "                 [--sweep POLE=OD:DO:KROK [--pick TABULKA[sloupec,řádek]]...]]\n"
        "\n"
        "Bez argumentů otevře okna programu.\n"
        "Without arguments, opens the program's windows.\n"
        "\n"
        "  --batch SOUBOR     Spočítá uložené zadání bez oken, stejně jako jeho okno po otevření souboru\n"
        "                     a stisku „Počítej“.\n"
        "                     Computes a saved system with no window, as its window does after opening\n"
        "                     the file and pressing \"Počítej\".\n"
        "  --format json|csv|pdf\n"
        "                     json (výchozí): soubor, přepsání, oddělovač, výsledkové tabulky, jak je okno\n"
        "                     ukazuje, KritCas, tři křivky a poznámky k modelu; csv: zadání, tabulky, KritCas\n"
        "                     a poznámky jako export okna; pdf: zpráva okna.\n"
        "                     json (default): the file, the overrides, the separator, the result tables as\n"
        "                     the window shows them, KritCas, the three curves and the notes on the model;\n"
        "                     csv: the inputs, the tables, KritCas and the notes as the window's export\n"
        "                     writes them; pdf: the window's report.\n"
        "  --output SOUBOR    Zapíše výsledky do souboru místo na standardní výstup.\n"
        "                     Writes the results to a file instead of standard output.\n"
        "  --set POLE=TEXT    Po otevření souboru napíše text do pole, jako by ho napsal uživatel\n"
        "                     (lze opakovat).\n"
        "                     After opening the file, types the text into a field as a user would\n"
        "                     (repeatable).\n"
        "  --set TABULKA[sloupec,řádek]=TEXT\n"
        "                     Napíše text do buňky vstupní tabulky. / Types into a cell of an input grid.\n"
        "  --layout           Po přepsání stiskne tlačítka rozvržení tabulek s jejich kontrolami.\n"
        "                     Presses the layout buttons after the overrides, with their checks.\n"
        "  --decimal-separator ,|.\n"
        "                     Desetinný oddělovač výpočtu; výchozí je oddělovač, se kterým byl soubor\n"
        "                     uložen. Texty souboru se převedou.\n"
        "                     The decimal separator of the run; by default the one the file was saved\n"
        "                     with. The file's texts are converted.\n"
        "  --sweep POLE=OD:DO:KROK | POLE=A;B;C\n"
        "                     Spočítá výsledek pro každou hodnotu pole nebo buňky: json po řádcích\n"
        "                     (JSON Lines), nebo csv s řádkem na hodnotu.\n"
        "                     Computes one result per value of a field or cell: JSON Lines, or CSV\n"
        "                     with one row per value.\n"
        "  --pick TABULKA[sloupec,řádek]\n"
        "                     Buňka výsledku, kterou řádek sweepu uvede (lze opakovat).\n"
        "                     A result cell each row of a sweep gives (repeatable).\n"
        "  --help, -h         Vypíše tuto nápovědu. / Prints this help.\n"
        "  --version, -v      Vypíše verzi programu. / Prints the program's version.\n"
        "\n"
        "Čísla se čtou a píší s desetinným oddělovačem souboru (nebo --decimal-separator), takže výstup\n"
        "je na každém počítači stejný jako v okně, které soubor uložilo.\n"
        "Numbers are read and written with the file's decimal separator (or --decimal-separator), so the\n"
        "output is the same on any machine as in the window that saved the file.\n"
        "Každé hlášení okna jde na standardní chybový výstup, jedno na řádek.\n"
        "Every message the window would show goes to standard error, one line each.\n"
        "\n"
        "Návratový kód / Exit status (sweep: the highest of its values):\n"
        "  0  spočítáno / computed\n"
        "  1  odmítnuto kontrolou okna / refused by a check of the window\n"
        "  2  chyba čtení čísla nebo výpočtu / a number-rule error\n"
        "  3  soubor nebo volbu nelze přečíst / the file or an option cannot be read\n");
}

BatchResult RunBatch(const QStringList& arguments, const ReportWriter& report)
{
    QCommandLineParser parser;
    const QCommandLineOption batch(QStringLiteral("batch"), {}, QStringLiteral("file"));
    const QCommandLineOption format(QStringLiteral("format"), {}, QStringLiteral("format"), QStringLiteral("json"));
    const QCommandLineOption output(QStringLiteral("output"), {}, QStringLiteral("file"));
    const QCommandLineOption set(QStringLiteral("set"), {}, QStringLiteral("setting"));
    const QCommandLineOption layout(QStringLiteral("layout"));
    const QCommandLineOption separator(QStringLiteral("decimal-separator"), {}, QStringLiteral("separator"));
    const QCommandLineOption sweep(QStringLiteral("sweep"), {}, QStringLiteral("sweep"));
    const QCommandLineOption pick(QStringLiteral("pick"), {}, QStringLiteral("cell"));
    const QCommandLineOption help(QStringList{QStringLiteral("help"), QStringLiteral("h")});
    const QCommandLineOption version(QStringList{QStringLiteral("version"), QStringLiteral("v")});
    parser.addOptions({batch, format, output, set, layout, separator, sweep, pick, help, version});
    if (!parser.parse(arguments))
        return unreadable(optionError(parser));
    for (const QCommandLineOption* single : {&batch, &format, &output, &separator})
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
    if (chosenFormat == QLatin1String("pdf") && !report)
        return unreadable(QStringLiteral("Formát pdf tento běh programu neumí. / This run cannot write pdf."));
    if (chosenFormat != QLatin1String("json") && chosenFormat != QLatin1String("csv") &&
        chosenFormat != QLatin1String("pdf"))
        return unreadable(
            QStringLiteral("Neznámý formát %1, lze json, csv nebo pdf. / Unknown format %1: json, csv or pdf.")
                .arg(chosenFormat));
    if (chosenFormat == QLatin1String("pdf") && parser.isSet(sweep))
        return unreadable(QStringLiteral("Volba --sweep neumí formát pdf. / --sweep cannot write pdf."));
    const QString chosenSeparator = parser.value(separator);
    if (parser.isSet(separator) && chosenSeparator != QLatin1String(",") && chosenSeparator != QLatin1String("."))
        return unreadable(QStringLiteral("Desetinný oddělovač %1 není čárka ani tečka. / The decimal separator %1 is "
                                         "neither a comma nor a point.")
                              .arg(chosenSeparator));
    if (parser.values(sweep).size() > 1)
        return unreadable(QStringLiteral("Volbu --sweep lze zadat jen jednou. / Only one --sweep is allowed."));
    if (parser.isSet(pick) && !parser.isSet(sweep))
        return unreadable(QStringLiteral("Volba --pick patří k volbě --sweep. / --pick goes with --sweep."));
    if (!parser.positionalArguments().isEmpty())
        return unreadable(QStringLiteral("Nečekaný argument %1. / Unexpected argument %1. (velmora --help)")
                              .arg(parser.positionalArguments().first()));
    return run({parser.value(batch), chosenFormat, parser.value(output), parser.values(set), chosenSeparator,
                parser.isSet(layout), parser.value(sweep), parser.values(pick)},
               report);
}

// Only a start with no arguments at all opens the windows; anything else is the command line's.
bool IsCommandLineRun(int argc, char* argv[])
{
    (void)argv;
    return argc > 1;
}

bool AsksForReport(int argc, char* argv[])
{
    for (int i = 1; i < argc; ++i) {
        const QString argument = QString::fromLocal8Bit(argv[i]);
        if (argument == QLatin1String("--format=pdf") || argument == QLatin1String("-format=pdf"))
            return true;
        if ((argument == QLatin1String("--format") || argument == QLatin1String("-format")) && i + 1 < argc &&
            QString::fromLocal8Bit(argv[i + 1]) == QLatin1String("pdf"))
            return true;
    }
    return false;
}

int RunCommandLine(int argc, char* argv[], const ReportWriter& report)
{
    HoldClosedStandardDescriptors();
    std::optional<QCoreApplication> own;
    if (!QCoreApplication::instance())
        own.emplace(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("velmora"));
    QCoreApplication::setApplicationVersion(VelmoraVersion());
    // Numbers are read and written as the window reads and writes them.
    TakeSystemDecimalSeparator();
    BatchResult result = RunBatch(QCoreApplication::arguments(), report);
    if (const QString failure = WriteStandardOutput(result.output); !failure.isEmpty()) {
        result.messages << failure;
        result.status = kUnreadable;
    }
    for (const QString& message : result.messages)
        WriteToDescriptor(STDERR_FILENO, MessageLine(message));
    return result.status;
}
